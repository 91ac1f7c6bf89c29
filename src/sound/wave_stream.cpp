/*
 * Opens a wave file and hands out its sound piece by piece as 16-bit samples at the rate and
 * channel count the caller asked for. open() walks the chunks, then picks a source: uncompressed
 * samples are read from the file on demand, ADPCM is decoded whole into memory. read() moves
 * frames from the source through an SDL audio stream, which converts them, and rewind() starts
 * both over. Source position, converter content and the frame counters belong together and have no
 * lock of their own, so calls on one stream must not overlap; the mixer makes them under its
 * mutex.
 */
#include "sound/wave_stream.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace sound {
namespace {

// Source frames handed to the converter at a time: 32 KiB at most.
constexpr std::size_t kPullFrames = 1024;
// Four bytes is the widest sample a source delivers, so a buffer sized by this holds a full pull
// of any accepted format.
constexpr std::size_t kMaxFrameBytes = WaveStream::kMaxChannels * 4;
// Silence pushed after a clip's end to bring out its last frames.
constexpr std::uint64_t kMaxSilence = 16 * kPullFrames;
// Chunks looked at before the data chunk; a real file has a handful.
constexpr int kMaxChunks = 1024;

// Format tags as found in the first two bytes of the "fmt " body. kExtensible only says that the
// real tag stands in the subtype GUID further on.
constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kMsAdpcm = 0x0002;
constexpr std::uint16_t kFloat = 0x0003;
constexpr std::uint16_t kALaw = 0x0006;
constexpr std::uint16_t kMuLaw = 0x0007;
constexpr std::uint16_t kImaAdpcm = 0x0011;
constexpr std::uint16_t kExtensible = 0xFFFE;

// The tail shared by every KSDATAFORMAT_SUBTYPE GUID of a wave format tag.
constexpr std::array<std::uint8_t, 12> kSubtypeTail = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                       0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Put together byte by byte, so alignment and the host's byte order do not matter: 0x22, 0x56 give
// 0x5622, which is 22050.
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p)
{
    // Each byte is widened to unsigned first; as an int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

// Reads up to length bytes at offset; fewer only at the end of the file or
// on an error.
std::size_t readAt(int fd, void* to, std::size_t length, std::uint64_t offset)
{
    auto* out = static_cast<std::uint8_t*>(to);
    std::size_t done = 0;
    while (done < length) {
        // pread() may return less than asked, so the loop goes on from where it got to. It takes
        // its offset as an argument and leaves the descriptor's own position alone.
        const ssize_t got = ::pread(fd, out + done, length - done, static_cast<off_t>(offset + done));
        // A signal came before any byte was read: the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Mu-law bytes are stored inverted: sign in the top bit, a 3-bit shift, a 4-bit step. The bias
// 0x84 is added before the shift and taken off after it. 0xFF inverts to 0 and gives 0x84 - 0x84 =
// 0; 0x00 inverts to 0xFF and gives 132 - (252 << 7) = -32124.
std::int16_t fromMuLaw(std::uint8_t u)
{
    u = static_cast<std::uint8_t>(~u);
    int t = ((u & 0x0F) << 3) + 0x84;
    t <<= (u & 0x70) >> 4;
    return static_cast<std::int16_t>((u & 0x80) ? 0x84 - t : t - 0x84);
}

// A-law bytes have every other bit flipped, which the XOR undoes; here a set top bit means
// positive. 0xD5 becomes 0x80, segment 0, and gives 8; 0xAA becomes 0xFF, segment 7, and gives
// (240 + 264) << 6 = 32256.
std::int16_t fromALaw(std::uint8_t a)
{
    a ^= 0x55;
    int t = (a & 0x0F) << 4;
    const int segment = (a & 0x70) >> 4;
    if (segment == 0)
        t += 8;
    else
        t = (t + 0x108) << (segment - 1);
    return static_cast<std::int16_t>((a & 0x80) ? t : -t);
}

// How the data chunk's samples are stored.
enum class Encoding { U8, S16, S24, S32, F32, ALaw, MuLaw, Compressed };

struct Format {
    Encoding encoding;
    int channels;
    int rate;
    std::size_t sampleBytes; // in the file (0: compressed)
};

// Offsets count from the start of the file. fmtSize is what the chunk declares, while dataSize is
// already cut to what the file can hold.
struct Layout {
    Format format;
    std::uint64_t fmtOffset, fmtSize;   // the "fmt " chunk's body
    std::uint64_t dataOffset, dataSize; // what of the data chunk the file holds
};

// Reads the "fmt " body into out, whose content counts only when the result is true: some fields
// are set before the last test.
bool parseFormat(const std::uint8_t* fmt, std::size_t size, Format& out)
{
    // The fields read below end with the bit count at bytes 14 and 15.
    if (size < 16)
        return false;
    std::uint16_t tag = le16(fmt);
    const int channels = le16(fmt + 2);
    const std::uint32_t rate = le32(fmt + 4);
    const int bits = le16(fmt + 14);
    if (tag == kExtensible) {
        // The extension is 22 bytes after its own length field: 18 + 22 = 40. Its subtype GUID
        // begins at byte 24, the real tag in the first four bytes and the shared tail from byte
        // 28.
        if (size < 40 || le16(fmt + 16) < 22)
            return false;
        if (!std::equal(kSubtypeTail.begin(), kSubtypeTail.end(), fmt + 28))
            return false;
        const std::uint32_t subtype = le32(fmt + 24);
        // A subtype that is again kExtensible would name no sample format.
        if (subtype > 0xFFFF || subtype == kExtensible)
            return false;
        tag = static_cast<std::uint16_t>(subtype);
    }
    if (channels < 1 || channels > WaveStream::kMaxChannels || rate < WaveStream::kMinRate ||
        rate > WaveStream::kMaxRate)
        return false;
    out.channels = channels;
    out.rate = static_cast<int>(rate);
    // Rounded up to whole bytes: 12 bits take 2, 24 bits take 3.
    out.sampleBytes = static_cast<std::size_t>(bits + 7) / 8;
    switch (tag) {
    case kPcm:
        // This range keeps sampleBytes within 1 to 4, which the table index below depends on: 12
        // bits pick entry 1, S16.
        if (bits < 1 || bits > 32)
            return false;
        out.encoding = std::array{Encoding::U8, Encoding::S16, Encoding::S24, Encoding::S32}[out.sampleBytes - 1];
        return true;
    case kFloat:
        out.encoding = Encoding::F32;
        return bits == 32;
    case kALaw:
    case kMuLaw:
        out.encoding = tag == kALaw ? Encoding::ALaw : Encoding::MuLaw;
        return bits == 8;
    case kMsAdpcm:
    case kImaAdpcm:
        out.encoding = Encoding::Compressed;
        out.sampleBytes = 0;
        return true;
    default:
        return false;
    }
}

// Walks the chunks to the data chunk.  The RIFF size is not used: writers
// that cannot seek back leave it 0 or 0xFFFFFFFF, and others get it wrong.
bool parseLayout(int fd, std::uint64_t fileSize, Layout& out)
{
    std::uint8_t head[12];
    if (readAt(fd, head, sizeof head, 0) != sizeof head)
        return false;
    if ((std::memcmp(head, "RIFF", 4) != 0 && std::memcmp(head, "RF64", 4) != 0) ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return false;

    bool haveFormat = false;
    std::uint64_t offset = 12;
    // The bound leaves room for a whole chunk header, so body never lies beyond fileSize and the
    // subtraction for held cannot wrap.
    for (int i = 0; i < kMaxChunks && offset + 8 <= fileSize; ++i) {
        std::uint8_t chunk[8];
        if (readAt(fd, chunk, sizeof chunk, offset) != sizeof chunk)
            return false;
        const std::uint32_t size = le32(chunk + 4);
        const std::uint64_t body = offset + 8;
        const bool placeholder = size == 0 || size == 0xFFFFFFFF;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            std::uint8_t fmt[40] = {};
            // A longer chunk is read only as far as parseFormat() looks; of a shorter one, just
            // the bytes present are passed on as its size.
            const std::size_t want = std::min<std::size_t>(size, sizeof fmt);
            if (readAt(fd, fmt, want, body) != want || !parseFormat(fmt, want, out.format))
                return false;
            out.fmtOffset = body;
            out.fmtSize = size;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const std::uint64_t held = fileSize - body;
            if (haveFormat) {
                out.dataOffset = body;
                // A placeholder size takes everything up to the end of the file: with body at 44
                // in a file of 1044 bytes that is 1000. A size larger than the rest of the file is
                // cut the same way.
                out.dataSize = placeholder ? held : std::min<std::uint64_t>(size, held);
                return true;
            }
            if (placeholder)
                return false; // no format before data of unknown length
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: 5 moves on by 6.
        // The sum is 64-bit and does not wrap for a large 32-bit size.
        offset = body + size + (size & 1);
    }
    return false;
}

} // namespace

// Where a stream's frames come from. The fields are filled in by the derived constructor and set
// up the converter; next is also written from outside, by rewind().
struct WaveStream::Source {
    virtual ~Source() = default;
    // Up to frames frames in format into to (frameBytes() each).
    virtual std::size_t pull(std::uint8_t* to, std::size_t frames) = 0;

    std::size_t frameBytes() const { return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels); }

    // What pull() delivers, not what the file holds: S24 goes out as S32, A-law and mu-law as S16.
    SDL_AudioFormat format = AUDIO_S16LSB;
    int channels = 0;
    int rate = 0;
    // Length of the clip in frames at its own rate, fixed at opening.
    std::uint64_t frames = 0;
    // The frame the next pull() starts with, never above frames. A source must work out its place
    // from this alone, since rewind() merely sets it to 0.
    std::uint64_t next = 0;
};

namespace {

// Uncompressed samples, read from the file as they are needed.
class FileSource : public WaveStream::Source {
public:
    FileSource(int fd, const Layout& layout) : fd_(fd), encoding_(layout.format.encoding)
    {
        channels = layout.format.channels;
        rate = layout.format.rate;
        // Not 0 here: parseFormat() passes an uncompressed format only with at least one channel
        // and one byte per sample, so the division below holds.
        fileFrameBytes_ = layout.format.sampleBytes * static_cast<std::size_t>(channels);
        offset_ = layout.dataOffset;
        // An incomplete last frame is dropped: 10 bytes at 4 per frame make 2 frames.
        frames = layout.dataSize / fileFrameBytes_;
        switch (encoding_) {
        case Encoding::U8: format = AUDIO_U8; break;
        case Encoding::S16:
        case Encoding::ALaw:
        case Encoding::MuLaw: format = AUDIO_S16LSB; break;
        case Encoding::F32: format = AUDIO_F32LSB; break;
        default: format = AUDIO_S32LSB; break;
        }
        // If this throws, the destructor does not run and the descriptor stays with open(), which
        // closes it.
        raw_.resize(kPullFrames * fileFrameBytes_);
    }
    ~FileSource() override { ::close(fd_); }

    std::size_t pull(std::uint8_t* to, std::size_t count) override
    {
        // The smallest of the request, the size of raw_ and what is left of the clip; at the end
        // this is 0, which read() takes as the end.
        count = static_cast<std::size_t>(std::min<std::uint64_t>({count, kPullFrames, frames - next}));
        const std::size_t bytes = readAt(fd_, raw_.data(), count * fileFrameBytes_, offset_ + next * fileFrameBytes_);
        count = bytes / fileFrameBytes_; // a file that shrank ends here
        next += count;
        const std::size_t samples = count * static_cast<std::size_t>(channels);
        const std::uint8_t* in = raw_.data();
        switch (encoding_) {
        case Encoding::U8:
        case Encoding::S16:
        case Encoding::S32: std::memcpy(to, in, bytes); break;
        case Encoding::S24:
            for (std::size_t i = 0; i < samples; ++i, in += 3) {
                // The three bytes go to the top of a 32-bit sample, so the sign lands in place
                // without extending it: FF FF FF, which is -1, becomes FFFFFF00, -256 on the wider
                // scale.
                const std::uint32_t v = std::uint32_t{in[0]} << 8 | std::uint32_t{in[1]} << 16 | std::uint32_t{in[2]} << 24;
                std::memcpy(to + 4 * i, &v, 4);
            }
            break;
        case Encoding::F32:
            // Not a number or beyond full scale is not left to the converter.
            for (std::size_t i = 0; i < samples; ++i) {
                float v;
                // Copied rather than read through a float pointer, as raw_ holds plain bytes.
                std::memcpy(&v, in + 4 * i, 4);
                // Infinity is not finite either and turns into silence, not full scale: 1.5 gives
                // 1.0, infinity gives 0.
                v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
                std::memcpy(to + 4 * i, &v, 4);
            }
            break;
        case Encoding::ALaw:
        case Encoding::MuLaw:
            for (std::size_t i = 0; i < samples; ++i) {
                const std::int16_t v = encoding_ == Encoding::ALaw ? fromALaw(in[i]) : fromMuLaw(in[i]);
                std::memcpy(to + 2 * i, &v, 2);
            }
            break;
        // open() sends compressed clips to DecodedSource, so this only completes the switch.
        case Encoding::Compressed: return 0;
        }
        return count;
    }

private:
    int fd_;
    Encoding encoding_;
    std::size_t fileFrameBytes_ = 0;
    std::uint64_t offset_ = 0;
    // One pull's bytes as stored in the file, sized once so that pull() does not allocate while
    // the audio callback waits.
    std::vector<std::uint8_t> raw_;
};

// A compressed clip, decoded whole by SDL's loader when opened.
class DecodedSource : public WaveStream::Source {
public:
    // Takes over data, which came from SDL's loader and goes back through SDL_FreeWAV().
    DecodedSource(Uint8* data, Uint32 length, const SDL_AudioSpec& spec) : data_(data)
    {
        format = spec.format;
        channels = spec.channels;
        rate = spec.freq;
        // frameBytes() works from format and channels, so both must be set before this.
        frames = length / frameBytes();
    }
    ~DecodedSource() override { SDL_FreeWAV(data_); }

    std::size_t pull(std::uint8_t* to, std::size_t count) override
    {
        count = static_cast<std::size_t>(std::min<std::uint64_t>({count, kPullFrames, frames - next}));
        std::memcpy(to, data_ + next * frameBytes(), count * frameBytes());
        next += count;
        return count;
    }

private:
    Uint8* data_;
};

// Writes the low 32 bits, lowest byte first: 258 becomes 02 01 00 00. The four bytes must already
// exist.
void putLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Hands SDL's loader a tidy copy of a small file: its "fmt " chunk and its
// data as found, with sizes that agree.
std::unique_ptr<WaveStream::Source> decodeCompressed(int fd, const Layout& layout)
{
    // Tested before anything is allocated, since both sizes come from the file.
    if (layout.fmtSize > 1024 || layout.dataSize > WaveStream::kMaxCompressedBytes)
        return nullptr;
    const auto fmtSize = static_cast<std::size_t>(layout.fmtSize);
    const auto dataSize = static_cast<std::size_t>(layout.dataSize);
    // RIFF header, "fmt " header, body and pad byte, "data" header, data: a 50-byte format with
    // 1000 bytes of data makes 12 + 8 + 50 + 0 + 8 + 1000 = 1078. The vector starts zeroed, so the
    // pad byte needs no write.
    std::vector<std::uint8_t> file(12 + 8 + fmtSize + (fmtSize & 1) + 8 + dataSize);
    std::memcpy(file.data(), "RIFF\0\0\0\0WAVEfmt ", 16);
    // The RIFF size leaves out its own first 8 bytes: 1070 for a file of 1078.
    putLe32(file, 4, file.size() - 8);
    putLe32(file, 16, fmtSize);
    std::size_t at = 20;
    if (readAt(fd, file.data() + at, fmtSize, layout.fmtOffset) != fmtSize)
        return nullptr;
    at += fmtSize + (fmtSize & 1);
    std::memcpy(file.data() + at, "data", 4);
    putLe32(file, at + 4, dataSize);
    at += 8;
    if (readAt(fd, file.data() + at, dataSize, layout.dataOffset) != dataSize)
        return nullptr;

    // A last block cut short still gives the frames it holds.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    // SDL reads straight from the vector without a copy, so file must live until the load below is
    // done.
    SDL_RWops* memory = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!memory)
        return nullptr;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes the loader free memory itself, on failure too, so it must not be closed here
    // again.
    if (!SDL_LoadWAV_RW(memory, 1, &spec, &data, &length))
        return nullptr;
    // The decoder's answer is tested anew: a sample size or channel count of 0 would make
    // DecodedSource divide by zero, and a rate of 0 would do so in read().
    if (spec.channels < 1 || spec.channels > WaveStream::kMaxChannels || spec.freq < WaveStream::kMinRate ||
        spec.freq > WaveStream::kMaxRate || SDL_AUDIO_BITSIZE(spec.format) == 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    return std::make_unique<DecodedSource>(data, length, spec);
}

} // namespace

std::unique_ptr<WaveStream> WaveStream::open(const std::string& path, int rate, int channels) noexcept
{
    try {
        // Non-blocking: opening a FIFO or a device must not hold the caller.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return nullptr;
        std::unique_ptr<Source> source;
        struct stat info;
        Layout layout{};
        // Only a regular file has a size that parseLayout() can use as its bound.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            !parseLayout(fd, static_cast<std::uint64_t>(info.st_size), layout)) {
            ::close(fd);
            return nullptr;
        }
        if (layout.format.encoding == Encoding::Compressed) {
            // The decoded copy needs the file no longer, so the descriptor is closed whether
            // decoding worked or not.
            source = decodeCompressed(fd, layout);
            ::close(fd);
        } else {
            try {
                source = std::make_unique<FileSource>(fd, layout); // owns fd from here
            } catch (...) {
                ::close(fd);
                throw;
            }
        }
        // A clip without a single whole frame counts as not opened.
        if (!source || source->frames == 0)
            return nullptr;

        SDL_AudioStream* converter =
            SDL_NewAudioStream(source->format, static_cast<Uint8>(source->channels), source->rate,
                               AUDIO_S16SYS, static_cast<Uint8>(channels), rate);
        if (!converter)
            return nullptr;
        std::unique_ptr<WaveStream> stream(new WaveStream);
        // Handed over before scratch_ is sized: if that throws, the stream's destructor frees the
        // converter.
        stream->converter_ = converter;
        stream->source_ = std::move(source);
        stream->outChannels_ = channels;
        stream->outRate_ = rate;
        stream->scratch_.resize(kPullFrames * kMaxFrameBytes);
        return stream;
    } catch (...) {
        return nullptr; // out of memory: as if the file could not be read
    }
}

WaveStream::~WaveStream()
{
    if (converter_)
        SDL_FreeAudioStream(converter_);
}

// Takes what the converter has ready and, while that is too little, feeds it another pull from the
// source and asks again. Fewer frames than asked for mean the clip is over or the converter
// failed; the mixer takes either as the end.
std::size_t WaveStream::read(std::int16_t* out, std::size_t frames) noexcept
{
    const std::size_t frameBytes = static_cast<std::size_t>(outChannels_) * sizeof(std::int16_t);
    auto* to = reinterpret_cast<Uint8*>(out);
    std::size_t have = 0;
    while (have < frames) {
        std::size_t room = frames - have;
        // Once the clip's length is known, no more than the rest of it is handed out, so the
        // silence pushed in behind it is not delivered as extra frames. The inner min keeps the
        // subtraction from wrapping.
        if (ending_)
            room = static_cast<std::size_t>(std::min<std::uint64_t>(room, target_ - std::min(target_, delivered_)));
        if (room == 0)
            break;
        const int got = SDL_AudioStreamGet(converter_, to + have * frameBytes, static_cast<int>(room * frameBytes));
        if (got < 0)
            break;
        have += static_cast<std::size_t>(got) / frameBytes;
        delivered_ += static_cast<std::size_t>(got) / frameBytes;
        if (have >= frames || (ending_ && delivered_ >= target_))
            break;
        if (!ending_) {
            const std::size_t count = source_->pull(scratch_.data(), kPullFrames);
            if (count > 0) {
                pulled_ += count;
                if (SDL_AudioStreamPut(converter_, scratch_.data(), static_cast<int>(count * source_->frameBytes())) != 0)
                    break;
                continue;
            }
            // The end of the clip: as many frames as it lasts.
            ending_ = true;
            // The clip's length at the output rate, rounded to nearest: 1001 frames at 44100 Hz
            // become 501 at 22050. It is reckoned from the frames really pulled, so a file that
            // shrank ends early instead of being filled up with silence.
            target_ = (pulled_ * static_cast<std::uint64_t>(outRate_) + static_cast<std::uint64_t>(source_->rate) / 2) /
                      static_cast<std::uint64_t>(source_->rate);
            continue;
        }
        // The resampler keeps the clip's last frames back until more comes
        // after them (a flush alone can lose them): silence drives them out.
        if (silence_ >= kMaxSilence)
            break;
        // Unsigned 8-bit samples rest at 0x80; zeros would be full negative swing and could be
        // heard as a click.
        std::memset(scratch_.data(), source_->format == AUDIO_U8 ? 0x80 : 0, kPullFrames * source_->frameBytes());
        silence_ += kPullFrames;
        if (SDL_AudioStreamPut(converter_, scratch_.data(), static_cast<int>(kPullFrames * source_->frameBytes())) != 0)
            break;
    }
    return have;
}

// Starts the clip over without opening the file again, also after it has played to its end.
void WaveStream::rewind() noexcept
{
    source_->next = 0;
    // Drops frames converted but not yet fetched, and any silence pushed in, which would otherwise
    // sound before the new start.
    SDL_AudioStreamClear(converter_);
    // The counters describe what went through the converter since the start, so they are reset
    // along with it; an old target_ or ending_ would cut the next run short.
    pulled_ = delivered_ = target_ = silence_ = 0;
    ending_ = false;
}

// Counted at the clip's own rate, not the output's, and not corrected if the file shrinks later.
std::uint64_t WaveStream::sourceFrames() const { return source_->frames; }

} // namespace sound
