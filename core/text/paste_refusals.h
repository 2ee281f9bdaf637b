#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Why a pasted text was not read as a system, in Bulgarian: one sentence each, quoting what was
// found. `line` is the line's number in the pasted text, blank lines counted, from 1; `index` is
// a number's place among the numbers, from 1; `n` is the number of unknowns.
namespace solver::refusals {

std::string TooLong(std::size_t limit);
std::string Empty();
std::string EntryTooLong(std::string_view entry, std::size_t limit);
// No text at all: the program that holds the clipboard did not answer.
std::string NoAnswer();

// The numbers form.
std::string NumberCount(int n, std::size_t found);
std::string NotANumber(std::size_t index, std::string_view token);
std::string NumberTooLarge(std::size_t index, std::string_view token);

// The equations form.
std::string EquationCount(int n, std::size_t found);
std::string NoEquals(std::size_t line, std::string_view text);
std::string ManyEquals(std::size_t line, std::string_view text);
std::string EmptyLeftSide(std::size_t line);
std::string EmptyRightSide(std::size_t line);
std::string CoefficientNotANumber(std::size_t line, std::string_view text);
std::string NumberTooLargeInLine(std::size_t line, std::string_view text);
std::string RightSideNotANumber(std::size_t line, std::string_view text);
std::string ForeignUnknown(std::size_t line, std::string_view text, int n);
std::string RepeatedUnknown(std::size_t line, std::string_view unknown);
std::string TermWithoutUnknown(std::size_t line, std::string_view term);
std::string MissingOperator(std::size_t line, std::string_view unknown, std::string_view found);
std::string TimesWithoutNumber(std::size_t line, std::string_view times);

}  // namespace solver::refusals
