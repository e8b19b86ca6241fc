#include "engine/graphics/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

namespace tt {
namespace {

constexpr std::string_view info_keyword = "Tallytail picture";
constexpr int longest_side = 16384;
constexpr std::size_t most_pixels = std::size_t{8192} * 8192;
constexpr double largest_size = 1e6;
constexpr std::size_t bytes_per_pixel = 4;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void give_up(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignore_warning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump, so `calls` must own nothing that has a destructor.
template <typename Calls>
[[gnu::noinline]] bool guarded(png_structp png, const Calls& calls) {
    if (setjmp(png_jmpbuf(png))) return false;
    calls();
    return true;
}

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
    text >> info.frames;
    for (double* value :
         {&info.size.x, &info.size.y, &info.stored.left, &info.stored.top, &info.stored.right, &info.stored.bottom}) {
        if (!(text >> *value) || std::abs(*value) > largest_size) return {};
    }
    const bool has_area = info.size.x > 0 && info.size.y > 0 && info.stored.width() > 0 && info.stored.height() > 0;
    if (!has_area || info.frames < 1 || info.frames > width) return {};
    return info;
}

class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool read_header() {
        if (!file_ || !info_) return false;
        const bool read = guarded(png_, [this] {
            png_init_io(png_, file_.get());
            png_set_user_limits(png_, longest_side, longest_side);
            png_set_crc_action(png_, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
            // Each chunk's own checksum already catches damage.
            png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
            png_read_info(png_, info_);
        });
        return read && pixel_count() <= most_pixels;
    }

    std::optional<PictureInfo> picture_info() const {
        png_textp texts = nullptr;
        const int count = png_get_text(png_, info_, &texts, nullptr);
        for (int i = 0; i < count; ++i) {
            if (texts[i].key == info_keyword) return from_chunk(texts[i].text, width());
        }
        const Vec2 size{static_cast<double>(width()), static_cast<double>(height())};
        return PictureInfo{1, size, Rect::at({}, size)};
    }

    std::optional<Image> read_pixels() {
        Image image{width(), height(), std::vector<std::uint8_t>(pixel_count() * bytes_per_pixel)};
        std::vector<png_bytep> rows;
        for (int y = 0; y < image.height; ++y) rows.push_back(&image.pixels[bytes_per_pixel * image.width * y]);
        const bool read = guarded(png_, [&] {
            png_set_expand(png_);
            png_set_strip_16(png_);
            png_set_gray_to_rgb(png_);
            png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
            png_set_interlace_handling(png_);
            png_read_update_info(png_, info_);
            png_read_image(png_, rows.data());
        });
        if (!read) return {};
        return image;
    }

private:
    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    std::size_t pixel_count() const { return static_cast<std::size_t>(width()) * height(); }

    File file_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, ignore_warning);
    png_infop info_ = png_create_info_struct(png_);
};

}  // namespace

std::optional<PictureInfo> read_picture_info(const std::filesystem::path& file) {
    Reader reader(file);
    return reader.read_header() ? reader.picture_info() : std::nullopt;
}

std::optional<Image> read_png(const std::filesystem::path& file) {
    Reader reader(file);
    return reader.read_header() ? reader.read_pixels() : std::nullopt;
}

bool write_png(const std::filesystem::path& file, const Image& image, const std::optional<PictureInfo>& info) {
    const std::size_t row_bytes = bytes_per_pixel * image.width;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != row_bytes * image.height) return false;
    const File stream(std::fopen(file.c_str(), "wb"));
    if (!stream) return false;

    std::string keyword(info_keyword);
    std::string chunk = info ? to_chunk(*info) : "";
    const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE, .key = keyword.data(), .text = chunk.data()};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, ignore_warning);
    png_infop header = png_create_info_struct(png);
    const auto write = [&] {
        png_init_io(png, stream.get());
        png_set_IHDR(png, header, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The cheapest filter to undo, and enough for flat art.
        png_set_filter(png, 0, PNG_FILTER_UP);
        png_set_compression_level(png, 4);
        if (info) png_set_text(png, header, &text, 1);
        png_write_info(png, header);
        for (int y = 0; y < image.height; ++y) png_write_row(png, &image.pixels[row_bytes * y]);
        png_write_end(png, nullptr);
    };
    const bool written = header && guarded(png, write);
    png_destroy_write_struct(&png, &header);
    return written && std::fflush(stream.get()) == 0;
}

}  // namespace tt
