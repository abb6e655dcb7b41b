#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

// The child process that crash tests start and kill. Each command registers itself by name:
//   static const bool registered = RegisterTestHelperCommand("name", &Run);
using TestHelperCommand = std::function<int(const std::vector<std::string>& args)>;

std::map<std::string, TestHelperCommand>& TestHelperCommands();
bool RegisterTestHelperCommand(const std::string& name, TestHelperCommand command);
