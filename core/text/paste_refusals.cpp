#include "core/text/paste_refusals.h"

#include "core/text/quoting.h"

namespace solver::refusals {
namespace {

std::string Count(std::size_t count) { return std::to_string(count); }

std::string OnLine(std::size_t line) { return "На ред " + Count(line) + " "; }

// "а са намерени 11", "а е намерено 1".
std::string Found(std::size_t found) {
  return found == 1 ? "а е намерено 1." : "а са намерени " + Count(found) + ".";
}

std::string AllowedUnknowns(int n) { return n == 2 ? "x и y" : "x, y и z"; }

std::string TheEquations(int n) { return n == 2 ? "двете уравнения" : "трите уравнения"; }

}  // namespace

std::string TooLong(std::size_t limit) {
  return "Поставеният текст е твърде дълъг: позволени са най-много " + Count(limit) + " знака.";
}

std::string EntryTooLong(std::string_view entry, std::size_t limit) {
  return "Коефициентът " + std::string(entry) +
         " от поставения текст е твърде дълъг: позволени са най-много " + Count(limit) + " знака.";
}

std::string Empty() {
  return "Поставеният текст е празен: в него няма нито числа, нито уравнения.";
}

std::string NoAnswer() {
  return "Програмата, от която е копирано, не отговори: нищо не е поставено. Копирайте отново и "
         "опитайте пак.";
}

std::string NumberCount(int n, std::size_t found) {
  return "Очакват се " + Count(n * (n + 1)) + " числа (по " + Count(n + 1) + " за всяко от " +
         TheEquations(n) + "), " + Found(found);
}

std::string NotANumber(std::size_t index, std::string_view token) {
  return "Елемент № " + Count(index) + " от поставения текст не е число: " + QuotedText(token) +
         ".";
}

std::string NumberTooLarge(std::size_t index, std::string_view token) {
  return "Елемент № " + Count(index) +
         " от поставения текст е твърде голям по абсолютна стойност: " + QuotedText(token) + ".";
}

std::string EquationCount(int n, std::size_t found) {
  return "Очакват се " + Count(n) + " уравнения, по едно на ред, " + Found(found);
}

std::string NoEquals(std::size_t line, std::string_view text) {
  return "Ред " + Count(line) +
         " не е уравнение, защото в него няма знак „=“: " + QuotedText(text) + ".";
}

std::string ManyEquals(std::size_t line, std::string_view text) {
  return "Ред " + Count(line) +
         " не е едно уравнение, защото в него има повече от един знак „=“: " + QuotedText(text) +
         ".";
}

std::string EmptyLeftSide(std::size_t line) {
  return OnLine(line) + "лявата страна на уравнението е празна.";
}

std::string EmptyRightSide(std::size_t line) {
  return OnLine(line) + "дясната страна на уравнението е празна.";
}

std::string CoefficientNotANumber(std::size_t line, std::string_view text) {
  return OnLine(line) + "коефициентът не е число: " + QuotedText(text) + ".";
}

std::string NumberTooLargeInLine(std::size_t line, std::string_view text) {
  return OnLine(line) + "числото е твърде голямо по абсолютна стойност: " + QuotedText(text) + ".";
}

std::string RightSideNotANumber(std::size_t line, std::string_view text) {
  return OnLine(line) + "дясната страна не е едно число: " + QuotedText(text) + ".";
}

std::string ForeignUnknown(std::size_t line, std::string_view text, int n) {
  return OnLine(line) + QuotedText(text) + " не е неизвестно на системата: позволени са " +
         AllowedUnknowns(n) + ".";
}

std::string RepeatedUnknown(std::size_t line, std::string_view unknown) {
  return OnLine(line) + "неизвестното " + std::string(unknown) + " стои повече от веднъж.";
}

std::string TermWithoutUnknown(std::size_t line, std::string_view term) {
  return OnLine(line) + "членът " + QuotedText(term) + " от лявата страна е без неизвестно.";
}

std::string MissingOperator(std::size_t line, std::string_view unknown, std::string_view found) {
  return OnLine(line) + "след неизвестното " + std::string(unknown) +
         " се очаква „+“, „-“ или „=“, а стои " + QuotedText(found) + ".";
}

std::string TimesWithoutNumber(std::size_t line, std::string_view times) {
  return OnLine(line) + "пред знака за умножение „" + std::string(times) + "“ няма число.";
}

}  // namespace solver::refusals
