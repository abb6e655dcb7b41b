/*
 * Reads the arguments from left to right against one constant table, whose entries each carry a
 * name, a placeholder for the value and a function that stores it in the request. Parse finds the
 * entry, obtains the value and calls that function, which checks the value by itself. Rules
 * between options wait until all arguments are read, so their order on the command line does not
 * matter to them. That last step also fills in defaults that depend on several options. Help is
 * written from the same table, so a new entry is parsed and listed without further work.
 */
#include "app/CommandLine.h"

#include "app/ArgumentChecks.h"
#include "engine/core/CharConv.h"
#include "game/autoplay/CardPolicy.h"
#include "game/autoplay/SceneStateDirector.h"

namespace Lanehold {

namespace {

using Mode = LaunchOptions::Mode;
using Result = std::optional<std::string>;
using Section = CommandLine::Section;
using SceneStateDirector = Lanehold::SceneStateDirector;

// Records the choice twice: the flag's text in r.mode, for conflicts and for telling later whether
// a mode was named at all, and the enum the game reads. The text is needed because two flags can
// share one enum value or match the default one.
Result SetMode(CommandLineRequest& r, std::string_view flag, Mode mode) {
    if (Result problem = ArgumentChecks::Mode(r.mode, flag)) {
        return problem;
    }
    r.options.mode = mode;
    return std::nullopt;
}

// A file or folder option: named, not empty text.
template <std::filesystem::path LaunchOptions::*Field>
Result SetPath(CommandLineRequest& r, std::string_view option, std::string_view v) {
    if (Result problem = ArgumentChecks::Path(option, v)) {
        return problem;
    }
    // The field is a template argument, so the table's lambdas need no capture and still convert
    // to plain function pointers.
    r.options.*Field = std::string(v);
    return std::nullopt;
}

// Entries appear in the help in this order within their section. An empty third field makes the
// option a switch; otherwise its text is both the placeholder in the help and the key that Wanted
// looks up. A lambda that captured something would not convert to Apply.
constexpr CommandLine::Option kOptions[] = {
    {"--headless", "", "", Section::Mode, "run without a window (--seconds S, default 10)",
     [](CommandLineRequest& r, std::string_view) {
         return SetMode(r, "--headless", Mode::Headless);
     }},
    {"--screenshot", "", "FILE", Section::Mode,
     "render offscreen to a PNG (--frames N, --size WxH)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         // The mode is claimed before the file name is looked at, so with two modes given the
         // conflict is what gets reported.
         if (Result problem = SetMode(r, "--screenshot", Mode::Screenshot)) {
             return problem;
         }
         return SetPath<&LaunchOptions::screenshot>(r, "--screenshot", v);
     }},
    {"--window-screenshot", "", "FILE", Section::Mode,
     "play in a window and write its picture after --frames N, then quit",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         // This shares Mode::Window with ordinary play; the file name stored next is what tells
         // the two apart. The flag's own text still makes it clash with --headless or
         // --screenshot.
         if (Result problem = SetMode(r, "--window-screenshot", Mode::Window)) {
             return problem;
         }
         return SetPath<&LaunchOptions::windowScreenshot>(r, "--window-screenshot", v);
     }},
    {"--check-content", "", "", Section::Mode,
     "validate the content and exit (0 when it has no fault)",
     [](CommandLineRequest& r, std::string_view) {
         return SetMode(r, "--check-content", Mode::CheckContent);
     }},
    {"--autoplay", "", "", Section::Mode,
     "the autoplayer plays (--taps-per-second R); headless, it writes a JSON report "
     "(--report FILE, default standard output); between levels it equips, merges and "
     "buys (--meta on|off)",
     [](CommandLineRequest& r, std::string_view) -> Result {
         // Listed among the modes but not passed through SetMode, so it combines with --headless,
         // --screenshot or a window.
         r.options.autoplay = true;
         return std::nullopt;
     }},
    {"--record", "", "FILE", Section::Mode,
     "write a replay of the run (window, headless or screenshot)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         if (Result problem = ArgumentChecks::Path("--record", v)) {
             return problem;
         }
         r.record = std::string(v);
         return std::nullopt;
     }},
    {"--replay", "", "FILE", Section::Mode,
     "play a replay back headless and say whether it still plays the same (status 3 "
     "where it diverges); with --screenshot F --frames N its picture at frame N; with "
     "--watch in the window. It runs on a fresh data directory holding the recorded "
     "progress, with the recorded seed",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         if (Result problem = ArgumentChecks::Path("--replay", v)) {
             return problem;
         }
         // No mode is set here. CheckTogether chooses one once it knows whether --watch or a mode
         // flag was given too, before or after this option.
         r.replay = std::string(v);
         return std::nullopt;
     }},
    {"--scene-state", "", "NAME", Section::Mode,
     "with --screenshot: drive the game to one screen or moment (on a save made for it) and take "
     "the picture once it has settled; --frames is then the most it may take. --scene-state list "
     "names them all",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         // Taken before the lookup of state names, since it asks for the list and names no state.
         // Parse stops right after it.
         if (v == "list") {
             r.listSceneStates = true;
             return std::nullopt;
         }
         if (!SceneStateDirector::Known(v)) {
             return "--scene-state: no state " + std::string(v) + "; there are " +
                    SceneStateDirector::Names();
         }
         r.options.sceneState = std::string(v);
         return std::nullopt;
     }},
    {"--watch", "", "", Section::Mode, "with --replay: play it back in a window",
     [](CommandLineRequest& r, std::string_view) -> Result {
         r.watch = true;
         return std::nullopt;
     }},

    {"--seconds", "", "S", Section::Run,
     "how long a headless run plays, in game seconds (default 10)",
     [](CommandLineRequest& r, std::string_view v) {
         return ArgumentChecks::Seconds(v, r.options.seconds);
     }},
    {"--frames", "", "N", Section::Run, "how many frames a screenshot run draws (default 1)",
     [](CommandLineRequest& r, std::string_view v) {
         // Remembered apart from the number, because a given 1 looks the same as the default 1,
         // and a scene state replaces only the default.
         r.framesGiven = true;
         return ArgumentChecks::Frames(v, r.options.frames);
     }},
    {"--size", "", "WxH", Section::Run,
     "the window's or picture's size in pixels (default 540x960)",
     [](CommandLineRequest& r, std::string_view v) {
         // Lets a replay tell a size asked for here from the default; without this option it takes
         // the recorded canvas size.
         r.sizeGiven = true;
         return ArgumentChecks::Size(v, r.options.width, r.options.height);
     }},
    {"--taps-per-second", "", "R", Section::Run,
     "the autoplayer's taps, from 0 to 1000 (default 5)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         double rate = 0;
         // The range is written as a negated "inside" test so that a NaN, for which both
         // comparisons are false, is refused. With "rate < 0 || rate > 1000" it would get through.
         if (!Engine::ParseWhole(v, rate) || !(rate >= 0 && rate <= 1000)) {
             return "--taps-per-second needs a number from 0 to 1000, not \"" + std::string(v) +
                    "\"";
         }
         r.options.tapsPerSecond = rate;
         return std::nullopt;
     }},
    {"--meta", "", "on|off", Section::Run,
     "whether the autoplayer buys between levels (default on)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         if (v != "on" && v != "off") {
             return "--meta needs on or off, not \"" + std::string(v) + "\"";
         }
         r.options.meta = v == "on";
         // The value alone cannot show that the option was used, as "on" is also the default.
         // CheckTogether needs this to refuse it without --autoplay.
         r.metaGiven = true;
         return std::nullopt;
     }},
    {"--cards", "", "heroes-first|skills-first|random", Section::Run,
     "how the autoplayer takes its cards (default heroes-first: a summon while a hero slot is "
     "free, else the first card)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         // Parsed here only as a test. The text is what is stored, and it is parsed again when the
         // run is set up.
         if (!CardPolicy::Parse(v)) {
             return "--cards needs heroes-first, skills-first or random, not \"" + std::string(v) +
                    "\"";
         }
         r.options.cards = std::string(v);
         r.cardsGiven = true;
         return std::nullopt;
     }},
    {"--report", "", "FILE", Section::Run,
     "where the autoplayer's report goes (a file, or a device)",
     [](CommandLineRequest& r, std::string_view v) {
         return SetPath<&LaunchOptions::report>(r, "--report", v);
     }},

    {"--seed", "", "N", Section::Common, "seed of the random source (default 0)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         if (!Engine::ParseWhole(v, r.options.seed)) {
             return "--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                    std::string(v) + "\"";
         }
         // Needed because --seed 0 equals the default, yet must still be refused beside --replay.
         r.options.seedGiven = true;
         return std::nullopt;
     }},
    {"--data-dir", "", "DIR", Section::Common,
     "where progress is stored. A window run uses the player's save in "
     "$XDG_DATA_HOME/lanehold by default and writes its log there (lanehold.log, the "
     "run before in lanehold.log.1); --headless and --screenshot runs use a fresh "
     "temporary directory, removed at exit. One run at a time plays on a directory",
     [](CommandLineRequest& r, std::string_view v) {
         return SetPath<&LaunchOptions::dataDir>(r, "--data-dir", v);
     }},
    {"--content", "", "DIR", Section::Common,
     "the content directory (default: share/lanehold/content beside the installed binary, or the "
     "source tree's for a built one)",
     [](CommandLineRequest& r, std::string_view v) {
         return SetPath<&LaunchOptions::contentDir>(r, "--content", v);
     }},
    {"--assets", "", "DIR", Section::Common,
     "the generated pictures and sounds (default: beside it, likewise)",
     [](CommandLineRequest& r, std::string_view v) -> Result {
         if (Result problem = ArgumentChecks::Path("--assets", v)) {
             return problem;
         }
         // Kept in the request and not in the launch options: it is used to locate the data before
         // the game starts.
         r.assetDir = std::string(v);
         return std::nullopt;
     }},
    {"--font", "", "FILE", Section::Common, "the font for texts",
     [](CommandLineRequest& r, std::string_view v) {
         return SetPath<&LaunchOptions::font>(r, "--font", v);
     }},
    {"--help", "-h", "", Section::Common, "print this list and exit",
     [](CommandLineRequest& r, std::string_view) -> Result {
         r.help = true;
         return std::nullopt;
     }},
    {"--version", "", "", Section::Common, "print the version and exit",
     [](CommandLineRequest& r, std::string_view) -> Result {
         r.version = true;
         return std::nullopt;
     }},
};

// What an option's value placeholder stands for, for the message when it is missing.
std::string Wanted(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"FILE", "a file"},
        {"DIR", "a directory"},
        {"S", "a number of seconds"},
        {"N", "a whole number"},
        {"R", "a number of taps a second"},
        {"WxH", "WIDTHxHEIGHT, e.g. 540x960"},
        {"on|off", "on or off"},
        {"NAME", "a name (--scene-state list names them)"},
    };
    // A placeholder without an entry is returned as it is, so a missing value for --cards reads
    // "--cards needs heroes-first|skills-first|random". A new placeholder works without an entry,
    // only less nicely worded.
    for (const auto& [placeholder, words] : kWords) {
        if (placeholder == value) {
            return std::string(words);
        }
    }
    return std::string(value);
}

// Names must match in full; there are no abbreviations. The alias is compared only when it has
// text, or an empty argument would match the first option that has no alias. The pointer goes into
// the constant table and stays valid for the whole run.
const CommandLine::Option* Find(std::string_view name) {
    for (const CommandLine::Option& option : kOptions) {
        if (option.name == name || (!option.alias.empty() && option.alias == name)) {
            return &option;
        }
    }
    return nullptr;
}

// The checks between options, once all are read.
Result CheckTogether(CommandLineRequest& r) {
    // The first broken rule ends the checks with its message. Two branches below also change the
    // request, setting the frame limit of a scene state and the mode of a replay, so this must run
    // before the options are used.
    LaunchOptions& o = r.options;
    if (!o.sceneState.empty()) {
        if (o.mode != Mode::Screenshot || o.autoplay || !r.record.empty() || !r.replay.empty() ||
            !o.dataDir.empty()) {
            return "--scene-state goes with --screenshot alone (it plays on a save of its own): "
                   "not with --autoplay, --record, --replay or --data-dir";
        }
        if (!r.framesGiven) {
            // That is 43200 frames, or 720 seconds at 60 frames a second. Here the number is an
            // upper limit, and the default single frame would end the run before the state is
            // reached.
            o.frames = 60 * 60 * 12;  // twelve game minutes: a whole level and more
        }
    }
    // An empty report path is enough to mean "not given", because SetPath refuses empty text.
    // Options with a non-empty default need their own flag, as the next two checks show.
    if (!o.autoplay && !o.report.empty()) {
        return "--report goes with --autoplay";
    }
    if (!o.autoplay && r.metaGiven) {
        return "--meta goes with --autoplay";
    }
    if (!o.autoplay && r.cardsGiven) {
        return "--cards goes with --autoplay";
    }
    if (!r.replay.empty()) {
        // A replay takes its seed, progress and input from the recording.
        if (!r.record.empty()) {
            return "--record and --replay cannot be given together";
        }
        if (o.autoplay || o.seedGiven || !o.dataDir.empty()) {
            return "--replay plays the recorded input, seed and progress: --autoplay, --seed and "
                   "--data-dir do not go with it";
        }
        // --watch picks the window by itself, so a mode flag beside it is refused, whichever it
        // is.
        if (o.mode == Mode::CheckContent || (r.watch && !r.mode.empty())) {
            return "--replay plays headless, with --screenshot or with --watch";
        }
        // "--replay F" becomes a headless run and "--replay F --watch" a window run; with
        // --screenshot the mode already set stays.
        if (r.mode.empty()) {
            o.mode = r.watch ? Mode::Window : Mode::Headless;
        }
    } else if (r.watch) {
        return "--watch goes with --replay";
    }
    if (!r.record.empty()) {
        if (o.mode == Mode::CheckContent) {
            return "--record needs a run to record";
        }
        // Both files are written by the same run. Without --report its path is empty and the
        // comparison passes.
        if (Result problem = ArgumentChecks::Apart("--record", r.record, "--report", o.report)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

std::span<const CommandLine::Option> CommandLine::Options() {
    return kOptions;
}

std::string CommandLine::Help() {
    constexpr size_t kTextColumn = 27;
    constexpr size_t kWidth = 100;
    std::string text = "Usage: lanehold [options]\n";
    const std::pair<Section, std::string_view> sections[] = {
        {Section::Mode, "modes (none: play in a window):"},
        {Section::Run, "for a run:"},
        {Section::Common, "common options:"},
    };
    for (const auto& [section, title] : sections) {
        text += title;
        text += '\n';
        // The table is walked once per section, so entries may stand in any order across sections
        // and still come out grouped.
        for (const Option& option : kOptions) {
            if (option.section != section) {
                continue;
            }
            std::string head = "  " + std::string(option.name);
            if (!option.alias.empty()) {
                head += ", " + std::string(option.alias);
            }
            if (!option.value.empty()) {
                head.append(" ").append(option.value);
            }
            // A head of up to 26 characters is padded to column 27, which leaves at least one
            // space: "  --window-screenshot FILE" has exactly 26 and gets one. A longer head, such
            // as that of --cards with 42, keeps its line and the help starts on the next.
            head += head.size() + 1 > kTextColumn ? "\n" + std::string(kTextColumn, ' ')
                                                  : std::string(kTextColumn - head.size(), ' ');
            text += head;
            // Wrapped at 100 columns, word by word.
            std::string_view help = option.help;
            size_t column = kTextColumn;
            bool first = true;
            // Each round cuts one word off the front, and the last word leaves an empty view,
            // which ends the loop. The first word is printed without a space or a wrap, because
            // the column is already in place.
            while (!help.empty()) {
                const size_t space = help.find(' ');
                const std::string_view word = help.substr(0, space);
                help =
                    space == std::string_view::npos ? std::string_view() : help.substr(space + 1);
                // The 1 is the space before the word. From column 94 a word of 5 letters ends at
                // exactly 100 and stays; one of 6 moves to a new line.
                if (!first && column + 1 + word.size() > kWidth) {
                    text += "\n" + std::string(kTextColumn, ' ');
                    column = kTextColumn;
                } else if (!first) {
                    text += ' ';
                    ++column;
                }
                text += word;
                column += word.size();
                first = false;
            }
            text += '\n';
        }
    }
    text += "Every option's value may follow it or be given as --option=value.\n";
    return text;
}

// The request is filled as the arguments are read and is not reset first, so it should come in
// with its defaults. After an error it may be half filled and must not be used. When an option
// that only stores a value is repeated, the last one wins.
std::optional<std::string> CommandLine::Parse(int argc, const char* const* argv,
                                              CommandLineRequest& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Optional, so that "--report=" (given, but empty) differs from "--report" (value still to
        // come).
        std::optional<std::string_view> value;
        if (arg.starts_with("--")) {
            // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". Short options
            // are not split, and "-h=1" is unknown.
            if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const Option* option = Find(arg);
        if (!option) {
            return "unknown option " + std::string(argv[i]);
        }
        if (option->value.empty()) {
            // Even an empty value counts, so "--headless=" is refused.
            if (value) {
                return std::string(option->name) + " takes no value";
            }
        } else if (!value) {
            if (i + 1 >= argc) {
                return std::string(option->name) + " needs " + Wanted(option->value);
            }
            // The next argument is taken whatever it looks like, so "--seconds -1" is judged by
            // the check of seconds and not as an unknown option. Advancing i keeps it from being
            // read again as an option.
            value = argv[++i];
        }
        // The empty fallback reaches switches only, and their functions ignore it.
        if (Result problem = option->apply(out, value.value_or(""))) {
            return problem;
        }
        // "--help --bogus" therefore prints the help, while "--bogus --help" fails at its first
        // argument.
        if (out.help || out.version || out.listSceneStates) {
            return std::nullopt;  // answered before anything else is judged
        }
    }
    return CheckTogether(out);
}

}  // namespace Lanehold
