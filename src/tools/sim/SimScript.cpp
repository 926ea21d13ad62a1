/*
 * Compiles a command script into a list of actions, then runs them against the simulator. Compile
 * takes each line through Words and CompileLine, where the command checks its arguments and builds
 * its action. A bad line does not stop the reading, so one pass reports them all, but a script
 * comes back only when every line compiled. Run calls the stored actions in order, and the line
 * numbers kept with them let run-time errors point at the source too.
 */
#include "tools/sim/SimScript.h"

#include <sstream>

#include "tools/sim/ScriptError.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimLimits.h"

namespace {
std::string KnownCommands() {
    std::string names;
    for (const SimCommand& command : SimCommands()) {
        names += names.empty() ? "" : ", ";
        names += command.name;
    }
    return names;
}

std::string ArgumentCountError(const SimCommand& command) {
    const size_t n = command.argumentCount;
    return std::string(command.name) + " takes " + std::to_string(n) +
           (n == 1 ? " argument" : " arguments") + ": " + std::string(command.usage);
}
// One line without its end into `text`; a line past the length limit stops being read one
// character beyond it (so that a stream without line ends cannot fill memory). False at the end.
bool ReadLine(std::istream& in, std::string& text) {
    text.clear();
    // An int, so that the end of the stream stays distinct from a character of value 0xFF.
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') {
            return true;
        }
        text.push_back(static_cast<char>(c));
        // The rest of the line is left unread; Compile sees the excess length and gives up before
        // that rest could pass for a new line.
        if (text.size() > SimLimits::kMaxLineLength) {
            return true;
        }
    }
    // A last line without a line end still counts, while "a\n" gives one line and not a second,
    // empty one.
    return !text.empty();
}
}  // namespace

std::vector<std::string> SimScript::Words(const std::string& line) {
    // With no '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts as
    // well: "a#b" leaves "a".
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(std::move(word));
    }
    return words;
}

// Needs at least one word, since front() is read at once; Compile skips empty lines first.
SimAction SimScript::CompileLine(const std::vector<std::string>& words) {
    const SimCommand* command = FindSimCommand(words.front());
    if (command == nullptr) {
        throw ScriptError("unknown command \"" + words.front() + "\" (known: " + KnownCommands() +
                          ")");
    }
    // The first word is the command itself and is not counted as an argument.
    if (words.size() - 1 != command->argumentCount) {
        throw ScriptError(ArgumentCountError(*command));
    }
    try {
        return command->compile(ScriptArgs({words.begin() + 1, words.end()}));
    } catch (const ScriptError& e) {
        throw ScriptError(e.what() + std::string(": ") + std::string(command->usage));
    }
}

void SimScript::Report(std::ostream& errors, int lineNumber, const std::string& message) const {
    errors << _source << ':' << lineNumber << ": " << message << '\n';
}

std::optional<SimScript> SimScript::Compile(std::istream& in, const std::string& sourceName,
                                            std::ostream& errors) {
    SimScript script;
    script._source = sourceName;
    bool ok = true;
    int number = 0;
    for (std::string text; ReadLine(in, text);) {
        // Blank and comment lines count too, so the numbers match the source.
        ++number;
        if (text.size() > SimLimits::kMaxLineLength ||
            number > static_cast<int>(SimLimits::kMaxLines)) {
            script.Report(errors, number,
                          text.size() > SimLimits::kMaxLineLength
                              ? "the line is longer than 4096 characters; the script is not read on"
                              : "more than 1000000 lines; the script is not read on");
            return std::nullopt;
        }
        const std::vector<std::string> words = Words(text);
        if (words.empty()) {
            continue;
        }
        try {
            // CompileLine throws for an unknown command, so the pointer stored here is not null
            // and FirstLineOf can follow it unchecked.
            script._lines.push_back({number, CompileLine(words), FindSimCommand(words.front())});
        } catch (const ScriptError& e) {
            script.Report(errors, number, e.what());
            ok = false;
        }
    }
    if (!ok) {
        return std::nullopt;
    }
    return script;
}

int SimScript::FirstLineOf(std::string_view command) const {
    for (const Line& line : _lines) {
        if (line.command->name == command) {
            return line.number;
        }
    }
    return 0;
}

bool SimScript::Run(SimContext& sim, std::ostream& errors) const {
    for (size_t i = 0; i < _lines.size(); ++i) {
        // Asked before each line, so a quit caused by the last line ends the run without a
        // message.
        if (sim.quit()) {
            Report(errors, _lines[i].number,
                   "the game has quit; this line and the rest are not run");
            return true;
        }
        try {
            _lines[i].action(sim);
        } catch (const ScriptError& e) {
            Report(errors, _lines[i].number, e.what());
            return false;
        }
    }
    return true;
}
