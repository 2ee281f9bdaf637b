#pragma once

#include <array>
#include <string_view>

// What a screen reader is told after an action, as patterns that Format fills (wording.h):
// {entry} names an entry ("a12"), {unknown} an unknown, {system} is the system read equation by
// equation, {change} a change as the undo item names it ("поставянето").
namespace solver::spoken {

// Which entry is which: its name, then its place in the system, by the row's equation ("във"
// before the word that begins with "в").
inline constexpr std::array<std::string_view, 3> kCoefficientPlaces = {
    "{entry}, коефициентът пред {unknown} в първото уравнение",
    "{entry}, коефициентът пред {unknown} във второто уравнение",
    "{entry}, коефициентът пред {unknown} в третото уравнение",
};
inline constexpr std::array<std::string_view, 3> kConstantPlaces = {
    "{entry}, свободният член на първото уравнение",
    "{entry}, свободният член на второто уравнение",
    "{entry}, свободният член на третото уравнение",
};

// The results one after another, as the labels show them.
inline constexpr std::string_view kResultSeparator = ", ";
inline constexpr std::string_view kShownExactly =
    "Отговорите ще се показват точно, с обикновени дроби";
inline constexpr std::string_view kShownAsDecimals =
    "Отговорите ще се показват като десетични дроби";

// The results said ({results}) where the window marks them rounded: the exact answer is another.
inline constexpr std::string_view kRoundedResults =
    "{results}. Закръглено: точният отговор е друг, показва се с Ctrl+E";
// What the entry run said ({entered}), where the results of the system before it stay on screen.
inline constexpr std::string_view kBesidePreviousResults =
    "{entered}. Отговорът на екрана е на предишната система";

// After the entries changed as a whole: what happened ({what}, one of the five below), then the
// system.
inline constexpr std::string_view kEntries = "{what}: {system}";
inline constexpr std::string_view kEntered = "Въведена система";
inline constexpr std::string_view kPasted = "Поставена система";
inline constexpr std::string_view kEdited = "Редактирана система";
inline constexpr std::string_view kOpened = "Отворена система";
inline constexpr std::string_view kNewExercise = "Нова задача";
inline constexpr std::string_view kUndone = "Отменихте {change}. Системата: {system}";
inline constexpr std::string_view kRedone = "Повторихте {change}. Системата: {system}";
// After one entry changed ({place}: which one, as above): what it holds now.
inline constexpr std::string_view kEntryHolds = "{place}, е {text}";
inline constexpr std::string_view kEntryEmpty = "{place}, е празно";

inline constexpr std::string_view kCleared = "Екранът е изчистен";

// The system read aloud: nothing set yet; the empty text, which the written system shows as "?";
// "·" between a text that is no number and its unknown; the break between two equations.
inline constexpr std::string_view kNothingEntered = "няма въведени коефициенти";
inline constexpr std::string_view kSaidEmpty = "празно";
inline constexpr std::string_view kSaidTimes = " по ";
inline constexpr std::string_view kEquationBreak = "; ";

}  // namespace solver::spoken
