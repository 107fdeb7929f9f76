/*
 * Turns SVG assets into RGBA pixels in memory and writes such pixels out as PNG. `LoadSvg` reads
 * the asset, has SDL_image draw it, and converts the result to the byte order and row length that
 * the `Bitmap` methods count on. SDL's objects are held by owners that free them on a throw too.
 */
#include "platform/gl/SvgImage.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Assets.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

void Bitmap::Premultiply() {
    // Adding 127 rounds to the nearest: 100 at alpha 127 is 12827 / 255 = 50, not 49. A second
    // call would darken the colours again.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[i + 3] + 127) / 255);
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, and freeing it leaves them to the vector.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Bitmap LoadSvg(std::string_view asset, engine::Vec2i size) {
    const std::string text = engine::assets::Read(asset);
    // Reads from `text` in place, so `text` must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    // The loader leaks what it has read when that is no SVG.
    const bool isSvg = source && IMG_isSVG(source.get());
    const Surface drawn(isSvg ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y) : nullptr, SDL_FreeSurface);
    if (!drawn || drawn->w == 0 || drawn->h == 0) {
        throw engine::AssetError(fmt::format("{}: not a picture in SVG", asset));
    }

    Bitmap bitmap{{drawn->w, drawn->h}, std::vector<std::uint8_t>(std::size_t{4} * drawn->w * drawn->h)};
    // The drawn rows may be padded to `pitch`; the bitmap's are exactly four bytes a pixel.
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.rgba.data(), drawn->w * 4);
    return bitmap;
}

}  // namespace platform
