#pragma once

#include <string_view>

// The answer as the program writes it, and its exact answer beside it, as patterns that Format
// fills (wording.h): the answer lines that the window shows, copying writes and the command line
// prints (pasting reads them back as an answer by these same patterns: see copied_answer.h), the
// exact answer's phrases, and the warning after a solve that the exact answer contradicts. The
// verdict sentences themselves are the window's (messages.h).
namespace solver::answer_catalogue {

// One line of an answer: "x = 1,1428572", the exact value beside it where it reads otherwise
// ("x = 1,1428572 (точно 8/7)"), or what the exact answer is where it has no unique solution; and
// after a verdict that the exact one contradicts, a line that says the exact one.
inline constexpr std::string_view kAnswerLine = "{unknown} = {value}";
inline constexpr std::string_view kBesideExactValue = "{answer} (точно {exact})";
inline constexpr std::string_view kBesideExactVerdict = "{answer} (точно: {verdict})";
inline constexpr std::string_view kExactVerdictLine = "Точно: {verdict}.";
// A result label's caption where the exact answer has no unique solution.
inline constexpr std::string_view kNoUniqueCaption = "—";

// The exact answer in one phrase: the values, {unknown} = {value} each, one after another
// ("x = 8/7, y = 2"), or the verdict.
inline constexpr std::string_view kValueSeparator = ", ";
inline constexpr std::string_view kNoSolutionPhrase = "системата няма решение";
inline constexpr std::string_view kInfinitelyManyPhrase = "системата има безброй решения";

// Why the computed answer differs from the exact one, a line for each cause: the entries that
// binary cannot hold exactly ({entries}: "„0,1“ (a21)", listed, at most three and "още N"), and
// the determinants ({names}) rounded in the computing and those rounded when stored.
inline constexpr std::string_view kQuotedEntry = "{text} ({entry})";
inline constexpr std::string_view kMoreEntries = "още {count}";
inline constexpr std::string_view kInexactEntry =
    "– числото {entries} не може да се запише точно в двоичен вид: компютърът смята с число, много "
    "близко до него, но не равно;";
inline constexpr std::string_view kInexactEntries =
    "– числата {entries} не могат да се запишат точно в двоичен вид: компютърът смята с числа, "
    "много близки до тях, но не равни;";
inline constexpr std::string_view kRoundedInDouble =
    "– детерминантата {names} е пресметната със закръгляне;";
inline constexpr std::string_view kAllRoundedInDouble =
    "– детерминантите {names} са пресметнати със закръгляне;";
inline constexpr std::string_view kRoundedWhenStored =
    "– детерминантата {names} е закръглена, когато е запазена;";
inline constexpr std::string_view kAllRoundedWhenStored =
    "– детерминантите {names} са закръглени, когато са запазени;";

// The warning shown after a solve whose answer disagrees with the exact one ({exact}, its phrase):
// a unique answer's values, or the verdict ({verdict}) that came of rounding; {causes}, the lines
// above, each with its line break.
inline constexpr std::string_view kValuesDisagree =
    "Точният отговор е: {exact}.\n\nПоказаните стойности се различават от него, защото програмата "
    "смята със закръглени числа:\n{causes}\nПодробностите са в „покажи изчисленията“.";
inline constexpr std::string_view kVerdictDisagrees =
    "Точният отговор е: {exact}.\n\nСъобщението „{verdict}“ идва от пресмятане със закръглени "
    "числа:\n{causes}\nПодробностите са в „покажи изчисленията“.";
// The same in one line, for standard error: a unique exact answer, or an exact verdict.
inline constexpr std::string_view kExactValuesLine =
    "Внимание: точният отговор е {exact}; показаният отговор идва от пресмятане със закръглени "
    "числа.";
inline constexpr std::string_view kExactVerdictWarning =
    "Внимание: точно погледнато, {exact}; показаният отговор идва от пресмятане със закръглени "
    "числа.";

}  // namespace solver::answer_catalogue
