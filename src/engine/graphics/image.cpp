/*
 * Reads PNG files into rows of RGBA, writes them, and converts between straight and premultiplied
 * colours. A reader parses the header as it is constructed, and its width stays 0 if anything
 * fails, which picture_info and read_all test first. Rows then come by one of two paths: a banded
 * file goes through BandReader, which takes the file over from libpng, and any other is decoded
 * whole when the first row is asked for. The writer makes the banded kind, with its marks placed
 * where the reader looks for them, ahead of the pixels.
 */
#include "engine/graphics/image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include "engine/graphics/png_bands.h"

namespace tt {
namespace {

// Files are matched by this exact text, so after a change the older ones would read as one frame
// at one pixel per unit.
constexpr std::string_view info_keyword = "Tallytail picture";
constexpr int longest_side = 16384;
// Applied after the limit on each side: 16384 by 4096 just passes, while 16384 by 4097 does not.
constexpr std::size_t most_pixels = std::size_t{8192} * 8192;
constexpr double largest_size = 1e6;
// A chunk begins with its length and its name, four bytes each.
constexpr long chunk_header_bytes = 8;
// A private chunk that, like the banded one, editors drop when they rewrite the pixels. Its one byte says whether
// every pixel is opaque.
constexpr char premultiplied_chunk_name[] = "prEM";
constexpr std::uint8_t translucent_mark = 0;
constexpr std::uint8_t opaque_mark = 1;

// The pointer calls this only when it holds a file, so a failed open never reaches fclose.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// libpng needs an error handler that does not return. This one lands in the setjmp of guarded, so
// calls that can fail belong inside it.
[[noreturn]] void give_up(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignore_warning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump, so `calls` must own nothing that has a destructor.
template <typename Calls>
[[gnu::noinline]] bool guarded(png_structp png, const Calls& calls) {
    // The result is 0 when the jump point is set and 1 when give_up comes back to it.
    if (setjmp(png_jmpbuf(png))) return false;
    calls();
    return true;
}

// The classic locale keeps the decimal point a point wherever the program runs. One frame of 64 by
// 32, stored whole, becomes "1 64 32 0 0 64 32".
std::string to_chunk(const PictureInfo& info) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(10);
    text << info.frames;
    for (const double value :
         {info.size.x, info.size.y, info.stored.left, info.stored.top, info.stored.right, info.stored.bottom})
        text << ' ' << value;
    return text.str();
}

std::optional<PictureInfo> from_chunk(const char* chunk, int width) {
    std::istringstream text(chunk);
    text.imbue(std::locale::classic());
    PictureInfo info;
    // If this fails the stream stays failed, so the first number below fails too and needs no test
    // of its own here.
    text >> info.frames;
    for (double* value :
         {&info.size.x, &info.size.y, &info.stored.left, &info.stored.top, &info.stored.right, &info.stored.bottom}) {
        if (!(text >> *value) || std::abs(*value) > largest_size) return {};
    }
    // More frames than pixel columns would leave a frame without a column of its own.
    const bool has_area = info.size.x > 0 && info.size.y > 0 && info.stored.width() > 0 && info.stored.height() > 0;
    if (!has_area || info.frames < 1 || info.frames > width) return {};
    return info;
}

png_const_bytep chunk_name(const char* name) { return reinterpret_cast<png_const_bytep>(name); }

// Without a branch the compiler does many pixels at a time.
bool is_opaque(std::span<const std::uint8_t> pixels) {
    // The bits of all the alphas are combined, and 255 survives only if each has every bit set; a
    // single 254 is enough to clear one. No pixels at all count as opaque.
    std::uint8_t faintest = 255;
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) faintest &= pixels[at + 3];
    return faintest == 255;
}

}  // namespace

bool premultiply(std::span<std::uint8_t> pixels) {
    // Multiplying by full opacity leaves every pixel as it is, and most rows of most pictures are opaque.
    if (is_opaque(pixels)) return true;
    // Without a branch, and dividing by shifts, the compiler does many pixels at a time.
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) {
        const std::uint8_t alpha = pixels[at + 3];
        for (std::size_t i = 0; i < bytes_per_pixel; ++i) {
            // A rounded division by 255. Colour 200 at alpha 128 gives 25728, then 25728 + 100 =
            // 25828, and the upper byte is 100. The alpha byte takes 255 as its colour and so
            // comes out unchanged. The largest sum, 65153 + 254, still fits in 16 bits.
            const std::uint16_t product = (i < 3 ? pixels[at + i] : 255) * alpha + 128;
            pixels[at + i] = static_cast<std::uint16_t>(product + (product >> 8)) >> 8;
        }
    }
    return false;
}

// The flag is set even when the image is opaque and no byte changes, so a second call only reports
// opacity.
bool premultiply(Image& image) {
    if (image.premultiplied) return is_opaque(image.pixels);
    image.premultiplied = true;
    return premultiply(image.pixels);
}

void straighten_alpha(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) {
        const int alpha = pixels[at + 3];
        // Zero cannot be divided by, and at 255 the colour is already right.
        if (alpha == 0 || alpha == 255) continue;
        // Rounding down loses a little: 100 at alpha 128 returns as 199, not 200. The minimum is
        // for a colour above its alpha, which would overflow the byte.
        for (std::size_t i = at; i < at + 3; ++i) pixels[i] = std::min(255, pixels[i] * 255 / alpha);
    }
}

struct PngReader::Parts {
    // This runs before the members are destroyed, so libpng lets go while the file is still open.
    ~Parts() { png_destroy_read_struct(&png, &info, nullptr); }

    // Width and height are set only after every test has passed, which is how a failure leaves
    // them at 0.
    void read_header() {
        const auto read = [this] {
            png_init_io(png, file.get());
            png_set_user_limits(png, longest_side, longest_side);
            png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
            // libpng drops chunks it does not know unless told to keep them, and read_marks needs
            // both.
            for (const char* mark : {banded_chunk_name, premultiplied_chunk_name})
                png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, chunk_name(mark), 1);
            png_read_info(png, info);
        };
        // A null info also covers a null png, since it is made from it, so guarded is never handed
        // one.
        if (!file || !info || !guarded(png, read) || !read_marks()) return;
        if (std::size_t{png_get_image_width(png, info)} * png_get_image_height(png, info) > most_pixels) return;
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        if (!banded) return;
        // BandReader must start at the chunk's length, which has been consumed. From here libpng
        // no longer knows the file's position, so next_row does not use read_whole for a banded
        // file.
        std::fseek(file.get(), -chunk_header_bytes, SEEK_CUR);  // libpng has looked at the first data chunk
        bands.emplace(file.get(), width, height);
    }

    // False for a mark that makes no sense.
    bool read_marks() {
        png_unknown_chunkp marks = nullptr;
        const int count = png_get_unknown_chunks(png, info, &marks);
        for (const png_unknown_chunk& mark : std::span(marks, count)) {
            const std::string_view name(reinterpret_cast<const char*>(mark.name), 4);
            if (name == banded_chunk_name) banded = true;
            if (name != premultiplied_chunk_name) continue;
            // The size is tested first, so the byte is read only if it exists. A false result
            // makes the whole file count as damaged.
            if (mark.size != 1 || (mark.data[0] != translucent_mark && mark.data[0] != opaque_mark)) return false;
            alpha = mark.data[0] == opaque_mark ? Alpha::opaque : Alpha::premultiplied;
        }
        return true;
    }

    // For a file that another program wrote.
    bool read_whole() {
        whole.resize(bytes_per_pixel * width * height);
        // Kept outside the guarded call, because a jump would skip the vector's destructor.
        std::vector<png_bytep> rows;
        for (int y = 0; y < height; ++y) rows.push_back(&whole[bytes_per_pixel * width * y]);
        return guarded(png, [&] {
            // Together these bring every colour type to four bytes a pixel, the size the rows were
            // given: palettes and low depths are expanded, 16 bits cut to 8, grey spread to three
            // channels, and a missing alpha filled with 255.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            png_read_image(png, rows.data());
        });
    }

    File file;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, ignore_warning);
    // Members are initialised in the order they are declared, so png must stay above info.
    png_infop info = png_create_info_struct(png);
    int width = 0;
    int height = 0;
    bool banded = false;
    Alpha alpha = Alpha::straight;
    std::optional<BandReader> bands;
    Bytes whole;
    // Counts rows handed out from `whole`; BandReader keeps its own count.
    int rows_read = 0;
};

PngReader::PngReader(const std::filesystem::path& file) : parts_(std::make_unique<Parts>()) {
    parts_->file.reset(std::fopen(file.c_str(), "rb"));
    parts_->read_header();
}

PngReader::PngReader(std::string_view bytes) : parts_(std::make_unique<Parts>()) {
    // Empty input leaves the file null, which read_header takes as damage. The stream is opened
    // for reading only, so the cast does not let the bytes be changed.
    if (!bytes.empty()) parts_->file.reset(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"));
    parts_->read_header();
}

PngReader::~PngReader() = default;

int PngReader::width() const { return parts_->width; }
int PngReader::height() const { return parts_->height; }

std::optional<PictureInfo> PngReader::picture_info() const {
    if (width() == 0) return {};
    png_textp texts = nullptr;
    const int count = png_get_text(parts_->png, parts_->info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        // A chunk that does not parse gives nothing, rather than the defaults below.
        if (texts[i].key == info_keyword) return from_chunk(texts[i].text, width());
    }
    const Vec2 size{static_cast<double>(width()), static_cast<double>(height())};
    return PictureInfo{1, size, Rect::at({}, size)};
}

Alpha PngReader::alpha() const { return parts_->alpha; }

// The caller must stop after height() rows.
std::span<std::uint8_t> PngReader::next_row() {
    if (parts_->bands) return parts_->bands->next_row();
    if (parts_->rows_read == 0 && !parts_->read_whole()) return {};
    const std::size_t row_bytes = bytes_per_pixel * width();
    return std::span(parts_->whole).subspan(row_bytes * parts_->rows_read++, row_bytes);
}

std::optional<PictureInfo> read_picture_info(const std::filesystem::path& file) {
    return PngReader(file).picture_info();
}

namespace {

std::optional<Image> read_all(PngReader& reader) {
    if (reader.width() == 0) return {};
    // An opaque file counts as premultiplied as well, since full alpha makes the two the same.
    Image image{reader.width(), reader.height(), {}, reader.alpha() != Alpha::straight};
    image.pixels.reserve(bytes_per_pixel * image.width * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto row = reader.next_row();
        // One bad row discards the rows already gathered, so a partial image is never returned.
        if (row.empty()) return {};
        image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    }
    return image;
}

}  // namespace

std::optional<Image> read_png(const std::filesystem::path& file) {
    PngReader reader(file);
    return read_all(reader);
}

std::optional<Image> decode_png(std::string_view bytes) {
    PngReader reader(bytes);
    return read_all(reader);
}

bool write_png(const std::filesystem::path& file, const Image& image, const std::optional<PictureInfo>& info) {
    const std::size_t row_bytes = bytes_per_pixel * image.width;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != row_bytes * image.height) return false;
    const std::vector<Bytes> bands = deflate_bands(image);
    const File stream(std::fopen(file.c_str(), "wb"));
    if (!stream || bands.empty()) return false;

    // The mark is written only for a premultiplied image; a straight one reads back as straight
    // even if it is opaque.
    const std::uint8_t alpha_mark = image.premultiplied && is_opaque(image.pixels) ? opaque_mark : translucent_mark;
    // png_text wants pointers to characters it could change, so both strings are copies, and they
    // must live until the header is written.
    std::string keyword(info_keyword);
    std::string chunk = info ? to_chunk(*info) : "";
    const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE, .key = keyword.data(), .text = chunk.data()};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, ignore_warning);
    png_infop header = png_create_info_struct(png);
    const auto write = [&] {
        png_init_io(png, stream.get());
        png_set_IHDR(png, header, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (info) png_set_text(png, header, &text, 1);
        png_write_info(png, header);
        // Both marks must precede the first data chunk, where png_read_info stops.
        png_write_chunk(png, chunk_name(banded_chunk_name), nullptr, 0);
        if (image.premultiplied) png_write_chunk(png, chunk_name(premultiplied_chunk_name), &alpha_mark, 1);
        // The bands are compressed already, so they bypass libpng's row writer, and the closing
        // chunk is written by hand as well.
        for (const Bytes& band : bands) png_write_chunk(png, chunk_name("IDAT"), band.data(), band.size());
        png_write_chunk(png, chunk_name("IEND"), nullptr, 0);
    };
    const bool written = header && guarded(png, write);
    png_destroy_write_struct(&png, &header);
    // Flushing brings out a late failure, such as a full disk, which the closing of the file would
    // not report.
    return written && std::fflush(stream.get()) == 0;
}

}  // namespace tt
