#include "core/picture/picture_format.h"

#include <charconv>

namespace solver::picture {
namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  for (std::size_t k = 0; k < suffix.size(); ++k) {
    const char c = end[k] >= 'A' && end[k] <= 'Z' ? static_cast<char>(end[k] - 'A' + 'a') : end[k];
    if (c != suffix[k]) return false;
  }
  return true;
}

// A side's digits alone, within the bounds.
std::optional<int> Side(std::string_view digits) {
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (value < kLeastPictureSide || value > kMostPictureSide) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view path) {
  // A bare suffix names no file.
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.size() <= 4) return std::nullopt;
  if (EndsWithIgnoringCase(name, ".svg")) return PictureFormat::kSvg;
  if (EndsWithIgnoringCase(name, ".png")) return PictureFormat::kPng;
  return std::nullopt;
}

std::optional<PictureSize> PictureSizeOf(std::string_view text) {
  for (std::string_view by : {"x", "X", "\u00d7"}) {
    const std::size_t at = text.find(by);
    if (at == std::string_view::npos) continue;
    const std::optional<int> width = Side(text.substr(0, at));
    const std::optional<int> height = Side(text.substr(at + by.size()));
    if (!width || !height) return std::nullopt;
    return PictureSize{*width, *height};
  }
  return std::nullopt;
}

}  // namespace solver::picture
