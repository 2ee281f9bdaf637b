/*
 * Turns a refusal into the Bulgarian sentences the user reads. RefusalText has WordsFor choose the
 * phrases that suit the source, What chooses the sentence for the kind of refusal and fills it
 * with them, and the closing words say what stayed unchanged. The small helpers return pieces of
 * sentences, not whole ones, so their commas, blanks and first letters have to fit what stands
 * around them. Nothing is kept between calls.
 */
#include "core/text/read/paste_refusals.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/text/quoting.h"

namespace solver {
namespace {

std::string Count(std::size_t count) { return std::to_string(count); }

// The source as the sentences name it.
struct SourceWords {
  // WordsFor fills the fields by position, so their order must match its lists: two strings
  // swapped would still compile and only the sentences would be wrong. A list of six strings
  // leaves the last five fields at their defaults, which speak of a line.
  std::string subject;  // "Поставеният текст е ..."
  std::string inside;   // "В поставения текст, ..."
  std::string within;   // "... а в поставения текст са намерени ..."
  std::string give;     // "Копирайте системата и ..."
  std::string again;    // "... и поставете текста отново."
  std::string closing;  // that nothing changed
  // What a line is called: a line of the text, or an argument that holds one equation. As in
  // "на ред 2", "Поправете реда", "по едно на ред", "всяко на свой ред" and "Разделете уравненията
  // на отделни редове".
  std::string line = "ред";
  // The forms differ in article and preposition because Bulgarian needs each in its own place. A
  // source that renames `line` has to give all five, or its sentences would mix the two words.
  std::string the_line = "реда";
  std::string each_line = "на ред";
  std::string own_line = "на свой ред";
  std::string lines = "на отделни редове";
};

// The `give` verb starts a sentence and is capitalized, while `again` follows "и" and is not.
// Neither carries a full stop; `closing` does, since nothing is added after it.
SourceWords WordsFor(const TextSource& source) {
  switch (source.kind) {
    case TextSource::Kind::kStandardInput:
      return {"Входът",  "Във входа",       "във входа",
              "Подайте", "опитайте отново", "Системата не е решена."};
    case TextSource::Kind::kArguments:
      // The subject of "… е празен" and "… е твърде дълъг": singular, as those sentences are.
      return {"Текстът от командния ред",
              "В уравненията от командния ред",
              "в уравненията от командния ред",
              "Дайте",
              "опитайте отново",
              "Системата не е решена.",
              "аргумент",
              "аргумента",
              "в аргумент",
              "в свой аргумент",
              "в отделни аргументи"};
    case TextSource::Kind::kFile: {
      const std::string name = QuotedText(source.file_name);
      // The same file is named alike for both readers, but the advice and the closing differ: on
      // the command line a system was not solved, otherwise the coefficients were not changed and
      // the file is to be opened again.
      if (source.reader == TextSource::Reader::kCommandLine) {
        return {"Файлът " + name, "Във файла " + name, "във файла " + name,
                "Запишете",       "опитайте отново",   "Системата не е решена."};
      }
      return {"Файлът " + name, "Във файла " + name,     "във файла " + name,
              "Запишете",       "отворете файла отново", "Коефициентите не са променени."};
    }
    case TextSource::Kind::kEditor:
      // The grid keeps the last system the box held: that, not the entries, is what stays.
      return {"Текстът в полето с уравненията",
              "В полето с уравненията",
              "в полето с уравненията",
              "Напишете",
              "опитайте отново",
              "Таблицата с коефициентите не е променена."};
    // Leaves the switch for the return below it, which gives every path out of the function a
    // value.
    case TextSource::Kind::kPaste:
      break;
  }
  return {"Поставеният текст", "В поставения текст",      "в поставения текст",
          "Копирайте",         "поставете текста отново", "Коефициентите не са променени."};
}

// These three take two or three unknowns; any `n` but 2 gets the words for three.
std::string Unknowns(int n) { return n == 2 ? "x и y" : "x, y и z"; }
std::string TheEquations(int n) { return n == 2 ? "двете уравнения" : "трите уравнения"; }
std::string SampleEquation(int n) { return n == 2 ? "2x - y = 3" : "2x - y + z = 3"; }

// "клетка № 7 (ред 2, колона 3)", "ред 2, знак 5", "ред 2".
std::string PlaceWords(const TextPlace& place, const std::string& line) {
  // The cell is asked first because a place in a cell has a column too, and there it counts cells
  // ("колона 3"), not characters ("знак 5"). Zero stands for "not given": without a cell and a
  // column only the line is named.
  if (place.cell > 0) {
    return "клетка № " + Count(place.cell) + " (" + line + " " + Count(place.line) + ", колона " +
           Count(place.column) + ")";
  }
  if (place.column > 0) return line + " " + Count(place.line) + ", знак " + Count(place.column);
  return line + " " + Count(place.line);
}

// "В поставения текст, на ред 2, знак 5: ", "В поставения текст, в клетка № 7 (...): ".
std::string Where(const SourceWords& words, const TextPlace& place) {
  // The preposition follows PlaceWords, which opens with "клетка" for a cell and with the line's
  // word otherwise: "в клетка", "на ред". The colon and blank at the end let the caller go
  // straight on with the fault.
  return words.inside + (place.cell > 0 ? ", в " : ", на ") + PlaceWords(place, words.line) + ": ";
}

// Whole sentences that stand between others: each has its full stop, and the caller adds the
// blanks around it.
constexpr const char* kSampleNumber = "Очаква се число, например 2,5 или -3/4.";
constexpr const char* kRange = "Програмата смята с числа до около 1,8e308 по абсолютна стойност.";

// The count found, and where the first one beyond the expected or the last one found stands.
std::string Found(const SourceWords& words, const Refusal& refusal, std::size_t expected,
                  bool cells) {
  // Goes on from "Очакват се ..., ", hence the small "а" at the start. With 6 numbers expected and
  // 7 found it gives "а в поставения текст са намерени 7; първото излишно е в клетка № 7 (...)."
  const std::size_t found = refusal.count;
  const std::string in = " " + words.within;
  // With nothing found there is no place to name, so this must return before `refusal.place` is
  // used.
  if (found == 0) return "а" + in + " не е намерено нито едно.";
  std::string text =
      found == 1 ? "а" + in + " е намерено 1" : "а" + in + " са намерени " + Count(found);
  const std::string place = (cells ? "в " : "на ") + PlaceWords(refusal.place, words.line);
  if (found > expected) return text + "; първото излишно е " + place + ".";
  // Too few were found, so the place is that of the last one; "последното" would be odd for a
  // single one, which is called "то".
  return text + (found == 1 ? "; то е " : "; последното е ") + place + ".";
}

// What to mend: a cell is mended whole; in a line, `what` of it.
std::string Mend(const TextPlace& place, const char* what) {
  // Has no full stop, as the callers go on with " и " and what to do next.
  return std::string("Поправете ") + (place.cell > 0 ? "клетката" : what);
}

// "коефициентът пред x, изчислен от членовете на реда,"
std::string Computed(const Refusal& r, const SourceWords& words) {
  // An empty name stands for the constant term, which belongs to no unknown. The comma at the end
  // closes the inserted clause, so the caller must go on with the verb, as in " е твърде голям".
  return (r.name.empty() ? "свободният член, изчислен от числата на "
                         : "коефициентът пред " + r.name + ", изчислен от членовете на ") +
         words.the_line + ",";
}

// What makes a line no linear equation, or breaks its brackets: whole sentences, their parts
// named. {where} is the place as the other refusals open with it ("В поставения текст, на ред 2,
// знак 5: "), {found} what stood there, quoted, {unknowns} the system's, {again} what to do then.
constexpr std::string_view kProductOfUnknownsPattern =
    "{where}в {found} неизвестни се умножават помежду си, а системата трябва да е линейна: всеки "
    "член е число или число по едно неизвестно. Поправете члена и {again}.";
constexpr std::string_view kUnknownInDenominatorPattern =
    "{where}в {found} неизвестно стои под дробната черта, а в линейно уравнение се дели само на "
    "число. Поправете члена и {again}.";
constexpr std::string_view kPowerPattern =
    "{where}{found} е степен, а системата трябва да е линейна: неизвестните са само на първа "
    "степен. Поправете члена и {again}.";
// Holds {unknowns} twice, which is why Filled replaces each mark wherever it occurs and not just
// once.
constexpr std::string_view kIndexPattern =
    "{where}{found} е неизвестно с индекс, а неизвестните на системата са {unknowns}, без "
    "индекси. Запишете неизвестните като {unknowns} и {again}.";
// This pattern and the two after it name the bracket themselves and have no {found}; the value
// passed for it then goes unused.
constexpr std::string_view kUnclosedBracketPattern =
    "{where}скобата „(“ не е затворена. Очаква се „)“ след съдържанието ѝ. Допишете затварящата "
    "скоба и {again}.";
constexpr std::string_view kUnopenedBracketPattern =
    "{where}скобата „)“ затваря скоба, която не е отворена. Махнете я или допишете отварящата "
    "скоба и {again}.";
constexpr std::string_view kEmptyBracketsPattern =
    "{where}скобите „()“ са празни. Очаква се израз в тях, например (x + y). Поправете скобите и "
    "{again}.";

// The pattern with each "{name}" replaced by its value.
std::string Filled(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string text(pattern);
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + std::string(name) + "}";
    // The search goes on behind the value just put in, so a value that held its own mark could not
    // keep the loop running for ever. A mark the pattern lacks is not found and changes nothing.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

// Takes only the kinds that What hands over. The default stands for kEmptyBrackets, so a new kind
// sent here without a case of its own would be told that its brackets are empty.
std::string NotLinear(const Refusal& r, int n, const SourceWords& words, const std::string& found) {
  std::string_view pattern;
  switch (r.kind) {
    case RefusalKind::kProductOfUnknowns:
      pattern = kProductOfUnknownsPattern;
      break;
    case RefusalKind::kUnknownInDenominator:
      pattern = kUnknownInDenominatorPattern;
      break;
    case RefusalKind::kPower:
      pattern = kPowerPattern;
      break;
    case RefusalKind::kIndex:
      pattern = kIndexPattern;
      break;
    case RefusalKind::kUnclosedBracket:
      pattern = kUnclosedBracketPattern;
      break;
    case RefusalKind::kUnopenedBracket:
      pattern = kUnopenedBracketPattern;
      break;
    default:
      pattern = kEmptyBracketsPattern;
      break;
  }
  // One list of values serves all the patterns, each using the marks it needs. The names must
  // match the marks letter for letter, or the mark itself would be left in the user's sentence.
  return Filled(pattern, {{"where", Where(words, r.place)},
                          {"found", found},
                          {"unknowns", Unknowns(n)},
                          {"again", words.again}});
}

std::string What(const Refusal& r, int n, const SourceWords& words) {
  // Characters that can't be seen are turned into codes before the quoting, so the user can tell
  // what stood there. It is done once, for all the kinds that show it.
  const std::string found = QuotedText(UnseenAsCodes(r.found));
  const std::string& again = words.again;
  // Each of the `n` equations has `n` coefficients and a constant term: 2 · 3 = 6 numbers for two
  // unknowns, 3 · 4 = 12 for three.
  const auto expected = static_cast<std::size_t>(n * (n + 1));
  switch (r.kind) {
    case RefusalKind::kTooLong:
      // What `count` means depends on the kind: here and for kEntryTooLong it is the limit
      // allowed, while for kCellCount and kEquationCount it is how many were found.
      return words.subject + " е твърде дълъг: позволени са най-много " + Count(r.count) +
             " знака. Оставете в него само системата и " + again + ".";
    case RefusalKind::kUtf16:
      return words.subject +
             " е в кодиране UTF-16, а програмата чете текст в UTF-8. Запишете го в UTF-8 (в "
             "текстовия редактор: „Запиши като“, кодиране UTF-8) и " +
             again + ".";
    case RefusalKind::kUtf32:
      return words.subject +
             " е в кодиране UTF-32, а програмата чете текст в UTF-8. Запишете го в UTF-8 (в "
             "текстовия редактор: „Запиши като“, кодиране UTF-8) и " +
             again + ".";
    case RefusalKind::kEmpty:
      // Names both forms a system may take, equations or bare numbers: 2 equations or 6 numbers
      // for two unknowns. There is no place to point at, so the sentence opens with the subject
      // and not with Where.
      return words.subject + " е празен: в него няма нито числа, нито уравнения. Очакват се " +
             Count(static_cast<std::size_t>(n)) + " уравнения, по едно " + words.each_line +
             ", или " + Count(expected) + " числа. " + words.give + " системата и " + again + ".";
    case RefusalKind::kEntryTooLong:
      return Where(words, r.place) + "коефициентът " + r.name +
             " е твърде дълъг (позволени са най-много " + Count(r.count) +
             " знака). Запишете го с по-малко цифри и " + again + ".";
    case RefusalKind::kCellCount:
      // The comma after the bracket leads into Found, which brings its own full stop. `true` makes
      // it say "в" before the place, as a number is counted by its cell.
      return "Очакват се " + Count(expected) + " числа (по " +
             Count(static_cast<std::size_t>(n + 1)) + " за всяко от " + TheEquations(n) + "), " +
             Found(words, r, expected, true) + " Оставете точно " + Count(expected) +
             " числа, ред по ред, със свободния член последен във всеки ред, и " + again + ".";
    case RefusalKind::kEquationCount:
      // Equations are counted by lines, so Found gets `false` and says "на" before the place.
      return "Очакват се " + Count(static_cast<std::size_t>(n)) + " уравнения, по едно " +
             words.each_line + ", " + Found(words, r, static_cast<std::size_t>(n), false) +
             " Оставете точно " + Count(static_cast<std::size_t>(n)) + " уравнения, всяко " +
             words.own_line + ", и " + again + ".";
    case RefusalKind::kNoEquals:
      return Where(words, r.place) + found +
             " не е уравнение, защото в него няма знак „=“. Очаква се уравнение, например " +
             SampleEquation(n) + ". Допишете знака „=“ и " + again + ".";
    case RefusalKind::kManyEquals:
      return Where(words, r.place) + found +
             " не е едно уравнение, защото в него има повече от един знак „=“. Очаква се по "
             "едно уравнение " +
             words.each_line + ". Разделете уравненията " + words.lines + " и " + again + ".";
    case RefusalKind::kEmptyLeftSide:
      return Where(words, r.place) +
             "лявата страна на уравнението е празна. Очакват се членове преди знака „=“, "
             "например 2x - y. Допишете лявата страна и " +
             again + ".";
    case RefusalKind::kEmptyRightSide:
      return Where(words, r.place) +
             "дясната страна на уравнението е празна. Очаква се число или членове след знака "
             "„=“, например = 3. Допишете дясната страна и " +
             again + ".";
    case RefusalKind::kNoUnknown:
      return Where(words, r.place) + "в " + found +
             " няма нито едно неизвестно. Очаква се уравнение с " + Unknowns(n) + ". Поправете " +
             words.the_line + " и " + again + ".";
    case RefusalKind::kNotANumber:
      // The advice depends on the place: in a grid "Поправете клетката", in an equation "Поправете
      // числото", since there the rest of the line may stay.
      return Where(words, r.place) + found + " не е число. " + kSampleNumber + " " +
             Mend(r.place, "числото") + " и " + again + ".";
    case RefusalKind::kNumberTooLarge:
      return Where(words, r.place) + "числото " + found +
             " е твърде голямо по абсолютна стойност. " + kRange + " " + Mend(r.place, "числото") +
             " и " + again + ".";
    case RefusalKind::kZeroDenominator:
      return Where(words, r.place) + "в " + found +
             " се дели на нула. Очаква се знаменател, различен от нула. " +
             Mend(r.place, "знаменателя") + " и " + again + ".";
    case RefusalKind::kForeignUnknown:
      return Where(words, r.place) + found +
             " не е нито число, нито неизвестно на системата. Неизвестните са " + Unknowns(n) +
             ". Поправете члена и " + again + ".";
    case RefusalKind::kSignWithoutTerm:
      return Where(words, r.place) + "след знака " + found +
             " няма член. Очаква се число или неизвестно след всеки знак „+“ или „-“. Махнете "
             "знака или допишете члена и " +
             again + ".";
    case RefusalKind::kTimesWithoutNumber:
      // `found` is the multiplication sign itself, quoted as it was typed, since several
      // characters are read as one.
      return Where(words, r.place) + "пред знака за умножение " + found +
             " няма число. Очаква се число пред него, например 2·x. Махнете знака или допишете "
             "числото и " +
             again + ".";
    case RefusalKind::kTimesWithoutUnknown:
      return Where(words, r.place) + "след " + found +
             " няма неизвестно. Очаква се неизвестно след знака за умножение, например 2·x. "
             "Допишете неизвестното или махнете знака и " +
             again + ".";
    case RefusalKind::kSlashWithoutNumber:
      return Where(words, r.place) + "знакът „/“ в " + found +
             " стои без число до себе си. Очаква се дроб, например 1/2 или x/2. Поправете дробта "
             "и " +
             again + ".";
    case RefusalKind::kMissingOperator:
      // For this kind `name` is the text before the gap and not the name of a coefficient, so it
      // is quoted and its unseen characters shown just like `found`.
      return Where(words, r.place) + "след " + QuotedText(UnseenAsCodes(r.name)) +
             " се очаква „+“, „-“ или „=“, а стои " + found + ". Сложете знак между членовете и " +
             again + ".";
    case RefusalKind::kSumTooLarge:
      // The value was computed from the whole line and stands nowhere in it as typed, so Computed
      // says where it comes from and `found` follows in brackets.
      return Where(words, r.place) + Computed(r, words) +
             " е твърде голям по абсолютна стойност (" + found + "). " + kRange +
             " Поправете коефициентите и " + again + ".";
    case RefusalKind::kSumTooPrecise:
      return Where(words, r.place) + Computed(r, words) +
             " е дроб с твърде много цифри. Запишете числата на " + words.the_line +
             " с по-малко цифри и " + again + ".";
    // These seven share the patterns above, because their sentences differ only in what is filled
    // in.
    case RefusalKind::kProductOfUnknowns:
    case RefusalKind::kUnknownInDenominator:
    case RefusalKind::kPower:
    case RefusalKind::kIndex:
    case RefusalKind::kUnclosedBracket:
    case RefusalKind::kUnopenedBracket:
    case RefusalKind::kEmptyBrackets:
      return NotLinear(r, n, words, found);
  }
  // The switch has no default, so a compiler that warns about enumerators left out can point to a
  // new kind without a sentence; this line still gives the function a value.
  return words.subject + " не е система.";
}

}  // namespace

std::string RefusalText(const Refusal& refusal, int n, const TextSource& source) {
  // Only a blank joins the two, so each text from What must end with its own full stop.
  const SourceWords words = WordsFor(source);
  return What(refusal, n, words) + " " + words.closing;
}

namespace refusals {

// Needs neither a Refusal nor a TextSource, as no text has arrived to be read: the sentence says
// itself that nothing was pasted, and RefusalText adds no closing to it.
std::string NoAnswer() {
  return "Програмата, от която е копирано, не отговори: нищо не е поставено. Копирайте отново и "
         "опитайте пак.";
}

}  // namespace refusals
}  // namespace solver
