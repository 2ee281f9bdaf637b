#pragma once

#include <optional>
#include <string_view>

namespace solver::picture {

// The kinds of file a picture is written as, told by the name's suffix (in any case): ".svg",
// vector shapes and text; ".png", pixels. None for any other name.
enum class PictureFormat { kSvg, kPng };
std::optional<PictureFormat> PictureFormatOf(std::string_view path);

// The size of a picture written without a window, unless one is asked for; and the least and
// most asked for, per side, in pixels.
inline constexpr int kDefaultPictureWidth = 800;
inline constexpr int kDefaultPictureHeight = 600;
inline constexpr int kLeastPictureSide = 100;
inline constexpr int kMostPictureSide = 10000;

// "800x600" (or with "X" or "×") as a size within those bounds; none for anything else.
struct PictureSize {
  int width = kDefaultPictureWidth;
  int height = kDefaultPictureHeight;
};
std::optional<PictureSize> PictureSizeOf(std::string_view text);

}  // namespace solver::picture
