// Writes the replay fuzzer's seeds into the folder it is given: whole files of a short and a
// longer game, and the same games' bodies uncompressed.
#include <cstdio>
#include <fstream>
#include <string>

#include "replay/ReplayCodec.h"
#include "replay/ReplaySamples.h"

namespace {
// A failed open leaves the stream in a failed state and the write then does nothing, so the one
// check at the end covers both. The folder must exist already, as opening a file does not create
// it.
bool Save(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        int seconds;
        int64_t jitter;
        bool finished;
    } games[] = {{"short", 3, 0, true}, {"longer", 40, 60'000, false}};
    for (const auto& game : games) {
        ReplayWriter writer("unused", ReplaySamples::Header());
        writer.MarkContinue(3);
        ReplaySamples::Play(writer, game.seconds, game.jitter);
        // The longer game stays unfinished, so the seeds hold a replay with an ending and one
        // without.
        if (game.finished) {
            writer.Finish(4.5f, 8, 99);
        }
        std::vector<uint8_t> body;
        // The same replay is saved twice, as a whole file and as its bare body, giving each a
        // .plrp and a .body seed.
        ReplayCodec::EncodeBody(writer.replay(), body);
        if (!Save(folder + "/" + game.name + ".plrp", writer.Encode()) ||
            !Save(folder + "/" + game.name + ".body", body)) {
            std::fprintf(stderr, "replay_fuzz_seeds: cannot write into %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
