#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solver::picture::texts {

// What a picture says in words: on the picture itself (short, lower case, as a caption), and in
// its accessible description (whole sentences), which says everything the picture shows.

// Two lines.
inline constexpr std::string_view kLinesMeetSentence = "Двете прави се пресичат в точката {point}.";
inline constexpr std::string_view kParallelWords = "успоредни прави: няма обща точка";
inline constexpr std::string_view kParallelSentence = "Двете прави са успоредни: нямат обща точка.";
inline constexpr std::string_view kSameLineWords = "една и съща права: безброй общи точки";
inline constexpr std::string_view kSameLineSentence =
    "Двете уравнения са една и съща права: безброй общи точки.";
inline constexpr std::string_view kNoLineNoPointWords =
    "уравнение {row} няма права: никоя точка не го удовлетворява";
inline constexpr std::string_view kNoLineNoPointSentence =
    "Уравнение {row} няма права: никоя точка не го удовлетворява.";
inline constexpr std::string_view kNoLineEveryPointWords =
    "уравнение {row} няма права: всяка точка го удовлетворява";
inline constexpr std::string_view kNoLineEveryPointSentence =
    "Уравнение {row} няма права: всяка точка го удовлетворява.";
inline constexpr std::string_view kNoCommonPointWords = "няма обща точка";
inline constexpr std::string_view kNoCommonPointSentence = "Системата няма решение.";
inline constexpr std::string_view kPointsOfLineWords = "решенията са точките на правата";
inline constexpr std::string_view kPointsOfLineSentence =
    "Решенията са точките на правата {equation}.";
inline constexpr std::string_view kEveryPointWords = "всяка точка е решение";
inline constexpr std::string_view kEveryPointSentence = "Всяка точка е решение.";
inline constexpr std::string_view kLinesViewSentence =
    "Вижда се x от {x_low} до {x_high} и y от {y_low} до {y_high}.";

// Three planes.
inline constexpr std::string_view kPlanesMeetSentence =
    "Трите равнини се пресичат в точката {point}.";
inline constexpr std::string_view kPlanesShareLineWords = "трите равнини минават през една права";
inline constexpr std::string_view kPlanesShareLineSentence =
    "Трите равнини минават през една права: безброй общи точки.";
inline constexpr std::string_view kPlanesNoPointWords = "трите равнини нямат обща точка";
inline constexpr std::string_view kPlanesNoPointSentence = "Трите равнини нямат обща точка.";
inline constexpr std::string_view kPlanesAllParallelWords =
    "трите равнини са успоредни: нямат обща точка";
inline constexpr std::string_view kPlanesAllParallelSentence =
    "Трите равнини са успоредни: нямат обща точка.";
inline constexpr std::string_view kPlanesCoincideWords = "трите равнини съвпадат";
inline constexpr std::string_view kPlanesCoincideSentence =
    "Трите равнини съвпадат: безброй общи точки.";
inline constexpr std::string_view kPairParallelWords = "равнини {first} и {second} са успоредни";
inline constexpr std::string_view kPairParallelSentence =
    "Равнини {first} и {second} са успоредни.";
inline constexpr std::string_view kPairCoincideWords = "равнини {first} и {second} съвпадат";
inline constexpr std::string_view kPairCoincideSentence = "Равнини {first} и {second} съвпадат.";
inline constexpr std::string_view kNoPlaneNoPointWords =
    "уравнение {row} няма равнина: никоя точка не го удовлетворява";
inline constexpr std::string_view kNoPlaneNoPointSentence =
    "Уравнение {row} няма равнина: никоя точка не го удовлетворява.";
inline constexpr std::string_view kNoPlaneEveryPointWords =
    "уравнение {row} няма равнина: всяка точка го удовлетворява";
inline constexpr std::string_view kNoPlaneEveryPointSentence =
    "Уравнение {row} няма равнина: всяка точка го удовлетворява.";
inline constexpr std::string_view kSolutionsOnLineWords = "общите точки лежат на една права";
inline constexpr std::string_view kSolutionsOnLineSentence =
    "Общите точки лежат на една права: безброй решения.";
inline constexpr std::string_view kSolutionsOnPlaneWords = "общите точки са една равнина";
inline constexpr std::string_view kSolutionsOnPlaneSentence =
    "Общите точки са една равнина: безброй решения.";
inline constexpr std::string_view kPlanesViewSentence =
    "Вижда се кутията x от {x_low} до {x_high}, y от {y_low} до {y_high} и z от {z_low} до "
    "{z_high}.";

// The window that shows the picture, and its file.
inline constexpr std::string_view kWindowTitle = "графика";
inline constexpr std::string_view kPictureItem = "&графика";
inline constexpr std::string_view kSaveButton = "запиши картинката…";
inline constexpr std::string_view kSaveDialogTitle = "Запиши картинката";
inline constexpr std::string_view kSvgFilter = "SVG рисунки (*.svg)";
inline constexpr std::string_view kPngFilter = "PNG изображения (*.png)";
inline constexpr std::string_view kSuggestedFile = "графика.svg";
inline constexpr std::string_view kNoPictureSuffix =
    "Картинката се записва като SVG или PNG: името на файла {file} завършва на .svg или .png.";
// Entries that cannot be drawn: the failure report says which and why.
inline constexpr std::string_view kNotDrawn = "Системата не може да се начертае. {report}";

// The pattern with each {name} replaced by its value.
std::string Filled(std::string_view pattern,
                   const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace solver::picture::texts
