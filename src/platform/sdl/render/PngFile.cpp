/*
 * Turns a drawn surface into a PNG file in two stages: SDL_image encodes it into memory, then
 * plain POSIX calls put the bytes on disk. WritePng owns the surface, lets the caller's function
 * fill it and passes it to SavePng, which joins the two stages. WriteRendererPng is the same path
 * with a function that reads the renderer's pixels back. Failures are logged where they happen and
 * travel up as false.
 */
#include "platform/sdl/render/PngFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace {
// The encoded picture gathered in memory: SDL's file streams drop the errors of their last
// writes (a full disk, /dev/full), so the bytes are written to the file here, every error seen.
struct MemoryStream {
    std::vector<uint8_t> bytes;
    size_t position = 0;

    // Valid only once SavePng has stored the stream's address in data1; the callbacks reach their
    // state through it.
    static MemoryStream& Of(SDL_RWops* context) {
        return *static_cast<MemoryStream*>(context->hidden.unknown.data1);
    }
};

Sint64 StreamSize(SDL_RWops* context) {
    return static_cast<Sint64>(MemoryStream::Of(context).bytes.size());
}

// An offset of -4 from the end of 100 bytes gives position 96. A position past the end is
// accepted: the next write grows the buffer and the gap reads as zeros.
Sint64 StreamSeek(SDL_RWops* context, Sint64 offset, int whence) {
    MemoryStream& stream = MemoryStream::Of(context);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.position)
                                                : static_cast<Sint64>(stream.bytes.size());
    if (base + offset < 0) {
        return SDL_SetError("seek before the start of the picture");
    }
    stream.position = static_cast<size_t>(base + offset);
    return base + offset;
}

size_t StreamRead(SDL_RWops* /*context*/, void* /*ptr*/, size_t /*size*/, size_t /*count*/) {
    return 0;  // written only
}

// Overwrites from the position and grows only by what is missing: 4 bytes at position 8 of 10
// replace two and extend the buffer to 12. The result counts items, not bytes, as SDL expects.
size_t StreamWrite(SDL_RWops* context, const void* ptr, size_t size, size_t count) {
    MemoryStream& stream = MemoryStream::Of(context);
    const size_t length = size * count;
    if (stream.bytes.size() < stream.position + length) {
        stream.bytes.resize(stream.position + length);
    }
    std::memcpy(stream.bytes.data() + stream.position, ptr, length);
    stream.position += length;
    return count;
}

// Frees only the SDL_RWops; the bytes belong to SavePng, which still needs them after the close.
int StreamClose(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Writes the whole file; the reason it could not, or empty.
std::string WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return ErrnoText(errno);
    }
    size_t done = 0;
    // A write may take only part of the data, so each round resumes at done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // errno is saved before close can change it; a write of 0 bytes sets none, so EIO
            // stands in and the loop cannot spin.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return ErrnoText(error);
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a delayed write error only at close.
    if (::close(fd) != 0) {
        return ErrnoText(errno);
    }
    return {};
}

// The surface as a PNG file at `path`; false (logged) when it could not be written whole.
bool SavePng(SDL_Surface* surface, const std::string& path, const std::string& what) {
    MemoryStream stream;
    SDL_RWops* ops = SDL_AllocRW();
    if (ops == nullptr) {
        Log::Error("Cannot encode the " + what + " " + path + ": " + SDL_GetError());
        return false;
    }
    ops->size = StreamSize;
    ops->seek = StreamSeek;
    ops->read = StreamRead;
    ops->write = StreamWrite;
    ops->close = StreamClose;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = &stream;
    // The final 1 makes SDL_image close ops, so it is not freed here.
    if (IMG_SavePNG_RW(surface, ops, 1) != 0) {
        Log::Error("Cannot encode the " + what + " " + path + ": " + IMG_GetError());
        return false;
    }
    // The file is first opened here, so a failed encoding leaves an existing one untouched.
    if (const std::string failure = WriteWhole(path, stream.bytes); !failure.empty()) {
        Log::Error("Cannot write the " + what + " " + path + ": " + failure);
        return false;
    }
    return true;
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const PngDraw& draw,
              const std::string& what) {
    if (width <= 0 || height <= 0) {
        Log::Error("A " + what + " needs a positive size");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("Cannot create a surface for the " + what + " " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = draw(*surface);
    // Skipped when draw failed, yet the surface is still freed below.
    ok = ok && SavePng(surface, path, what);
    SDL_FreeSurface(surface);
    return ok;
}

bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path, const std::string& what) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        Log::Error("No window to read the " + what + " " + path + " from");
        return false;
    }
    // Capturing by reference is fine because WritePng calls this before it returns.
    const auto read = [renderer, &path, &what](SDL_Surface& surface) {
        // Reads are relative to the viewport: the whole output, bars included.
        SDL_RenderSetViewport(renderer, nullptr);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface.pixels,
                                 surface.pitch) != 0) {
            Log::Error("Cannot read the window for the " + what + " " + path + ": " +
                       SDL_GetError());
            return false;
        }
        return true;
    };
    return WritePng(path, width, height, read, what);
}
