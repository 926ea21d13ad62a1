/*
 * Descriptor 1 is duplicated before standard error is put over it, so the duplicate is what still
 * reaches the original output.
 */
#include "tools/sim/JsonOutput.h"

#include <unistd.h>

JsonOutput::JsonOutput() {
    // Text already buffered must leave before descriptor 1 changes target, or it would come out on
    // standard error.
    std::fflush(stdout);
    const int json = ::dup(STDOUT_FILENO);
    if (json >= 0 && ::dup2(STDERR_FILENO, STDOUT_FILENO) >= 0) {
        _out = ::fdopen(json, "w");
    } else if (json >= 0) {
        ::close(json);
    }
    if (_out == nullptr) {
        _out = stdout;  // could not split the streams: share standard output
    }
}

JsonOutput::~JsonOutput() {
    if (_out != stdout) {
        std::fclose(_out);
    }
}

void JsonOutput::WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), _out);
    std::fputc('\n', _out);
    std::fflush(_out);
}
