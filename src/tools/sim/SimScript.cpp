#include "tools/sim/SimScript.h"

#include <sstream>

#include "tools/sim/ScriptError.h"
#include "tools/sim/SimContext.h"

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
}  // namespace

std::vector<std::string> SimScript::Words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(std::move(word));
    }
    return words;
}

SimAction SimScript::CompileLine(const std::vector<std::string>& words) {
    const SimCommand* command = FindSimCommand(words.front());
    if (command == nullptr) {
        throw ScriptError("unknown command \"" + words.front() + "\" (known: " + KnownCommands() +
                          ")");
    }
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
    for (std::string text; std::getline(in, text);) {
        ++number;
        const std::vector<std::string> words = Words(text);
        if (words.empty()) {
            continue;
        }
        try {
            script._lines.push_back({number, CompileLine(words)});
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

bool SimScript::Run(SimContext& sim, std::ostream& errors) const {
    for (size_t i = 0; i < _lines.size(); ++i) {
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
