// Any bytes, read three ways; bit 0 of the first byte picks two or three unknowns.
// With bits 1 and 2 clear, the rest is a pasted text: a refusal is whole sentences of valid UTF-8
// with nothing read and a place within the text; an acceptance gives n (n + 1) texts that are
// numbers, and the system written from them pastes back to the same values, bit for bit.
// With bit 1 set, the rest is split into the entries' texts at each 0xFF byte (an entry beyond
// the given ones stays unset), and the written system pastes back to the same values when every
// entry is a number (to the same exact values too), and is refused when one is not.
// With bit 2 set, the rest is split the same way, and where every entry is a number the system is
// written as textbooks, web pages and word processors write it (fuzz/written_forms.h: terms on
// either side, split, over a number, with look-alike signs, blanks, invisible marks, numberings
// and braces): it reads back to the same exact values.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/solver/failure.h"
#include "core/solver/numbers.h"
#include "core/text/read/lines.h"
#include "core/text/read/system_reader.h"
#include "core/text/utf8.h"
#include "core/text/write/system_writer.h"
#include "fuzz/entry_texts.h"
#include "fuzz/written_forms.h"

namespace {

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const solver::Utf8Step step = solver::DecodeUtf8(text, at);
    if (!step.valid) return false;
    at += step.length;
  }
  return true;
}

// The values of the texts; aborts when one is no number.
std::vector<std::uint64_t> Bits(const std::vector<std::string>& texts) {
  std::vector<std::uint64_t> bits;
  try {
    for (const std::string& text : texts) {
      bits.push_back(
          std::bit_cast<std::uint64_t>(solver::TextToNumber(text, solver::EntryPlace{1, 1})));
    }
  } catch (const solver::Failure&) {
    std::abort();
  }
  return bits;
}

// The entries' values, unset as 0; nothing when one is no number.
std::optional<std::vector<std::uint64_t>> StoreBits(const solver::CoefficientStore& store) {
  std::vector<std::uint64_t> bits;
  for (int row = 1; row <= store.n(); ++row) {
    for (int column = 1; column <= store.n() + 1; ++column) {
      const solver::CoefficientEntry& entry = store.EntryAt(row, column);
      try {
        const double value =
            entry.IsSet() ? solver::TextToNumber(entry.Text(), solver::EntryPlace{1, 1}) : 0.0;
        bits.push_back(std::bit_cast<std::uint64_t>(value));
      } catch (const solver::Failure&) {
        return std::nullopt;
      }
    }
  }
  return bits;
}

// A refusal names a place that is in the text: a line it has, a column within that line.
void CheckRefusal(std::string_view text, const solver::PastedSystem& pasted) {
  if (!pasted.entries.empty() || !pasted.refusal || !pasted.refusal_text.ends_with('.') ||
      !IsValidUtf8(pasted.refusal_text)) {
    std::abort();
  }
  const solver::TextPlace& place = pasted.refusal->place;
  if (place.line == 0) {
    if (place.column != 0 || place.cell != 0) std::abort();
    return;
  }
  const std::vector<solver::TextLine> lines = solver::SplitLines(text);
  if (place.line > lines.size()) std::abort();
  if (place.column > solver::CharacterCount(lines[place.line - 1].text) + 1) std::abort();
}

void WriteAndPasteBack(int n, std::string_view rest) {
  const solver::EntryTexts texts = fuzz::SplitEntries(rest, n);
  // No entry is longer than a prompt takes.
  for (const std::optional<std::string>& text : texts) {
    if (text && solver::CharacterCount(*text) > solver::kMaxEntryCharacters) return;
  }
  const solver::CoefficientStore store = solver::CoefficientStore::FromTexts(n, texts);
  const std::string text = solver::SystemText(store);
  if (solver::CharacterCount(text) > solver::kMaxPastedCharacters) return;
  const solver::PastedSystem pasted = solver::ReadSystem(text, n);
  const std::optional<std::vector<std::uint64_t>> values = StoreBits(store);
  if (pasted.Accepted() != values.has_value()) std::abort();
  if (!values) return;
  if (Bits(pasted.entries) != *values) std::abort();
  // The same exact values too: a double may be the same for another exact value.
  for (int row = 1; row <= n; ++row) {
    for (int column = 1; column <= n + 1; ++column) {
      const solver::CoefficientEntry& entry = store.EntryAt(row, column);
      const std::optional<solver::Rational> exact =
          entry.IsSet() ? solver::ExactValue(entry.Text()) : solver::Rational();
      const std::optional<solver::Rational> read = solver::ExactValue(
          pasted.entries[static_cast<std::size_t>((row - 1) * (n + 1) + column - 1)]);
      if (!exact || !read || !(*exact == *read)) std::abort();
    }
  }
}

void WriteInFormsAndReadBack(int n, std::string_view rest, std::uint64_t seed) {
  const solver::EntryTexts texts = fuzz::SplitEntries(rest, n);
  if (texts.size() != static_cast<std::size_t>(n * (n + 1))) return;
  std::vector<solver::Rational> values;
  std::vector<std::string> entries;
  for (const std::optional<std::string>& text : texts) {
    // Short numbers keep the exact sums quick; the reader's limits are another target's.
    if (!text || text->size() > 200) return;
    const std::optional<solver::Rational> value = solver::ExactValue(*text);
    if (!value) return;
    values.push_back(*value);
    entries.push_back(*text);
  }
  const std::string written = fuzz::WrittenForms(entries, n, seed);
  const solver::PastedSystem pasted = solver::ReadSystem(written, n);
  if (!pasted.Accepted()) std::abort();
  for (std::size_t k = 0; k < values.size(); ++k) {
    const std::optional<solver::Rational> read = solver::ExactValue(pasted.entries[k]);
    if (!read || !(*read == values[k])) std::abort();
  }
}

std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t k = 0; k < size; ++k) hash = (hash ^ data[k]) * 1099511628211ull;
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int n = (data[0] & 1) ? 3 : 2;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 2) {
    WriteAndPasteBack(n, text);
    return 0;
  }
  if (data[0] & 4) {
    WriteInFormsAndReadBack(n, text, Hash(data, size));
    return 0;
  }
  const solver::PastedSystem pasted = solver::ReadSystem(text, n);
  if (!pasted.Accepted()) {
    CheckRefusal(text, pasted);
    return 0;
  }
  if (pasted.entries.size() != static_cast<std::size_t>(n * (n + 1))) std::abort();
  const std::vector<std::uint64_t> values = Bits(pasted.entries);

  const solver::CoefficientStore store = solver::CoefficientStore::FromTexts(
      n, solver::EntryTexts(pasted.entries.begin(), pasted.entries.end()));
  const solver::PastedSystem again = solver::ReadSystem(solver::SystemText(store), n);
  if (!again.Accepted() || Bits(again.entries) != values) std::abort();
  return 0;
}
