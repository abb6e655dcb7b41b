#include "engine/io/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::filesystem::path path = directory / kFileName;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::rename(path, directory / kPreviousFileName, ec);
    }
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the log " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(file, path));
}

LogFile::~LogFile() {
    std::fclose(file_);
}

void LogFile::Write(LogLevel level, std::string_view text) {
    const std::string_view name = Log::LevelName(level);
    std::fputc('[', file_);
    std::fwrite(name.data(), 1, name.size(), file_);
    std::fwrite("] ", 1, 2, file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace Engine
