#pragma once

#include <QFont>
#include <string>

#include "form/form_description.h"

namespace solver::runtime {

// The face the windows were drawn for, at the size and weight of the description.
QFont FormFont(const form::FontSpec& spec);

// Where the face is missing, narrow sans-serif faces with Cyrillic letters whose widths come close
// to it stand in, in a fixed order. A start-up step: substitutions are resolved only when text is
// first measured or drawn, so they cost nothing before the window is on screen.
void InstallFontSubstitutions();

// Whether the designed face or one of its stand-ins is installed. Where none is, the captions
// come in whatever face fontconfig offers, and where it offers none, as empty boxes.
bool HasFormFace();

// What a program says, in one line on standard error, where none is: which packages to install.
std::string MissingFaceAdvice(const std::string& program);

// Whether any installed face has Cyrillic letters: without one, every letter of a PDF would be an
// empty box.
bool HasCyrillicFace();

// Where the faces of the PDFs (PdfPages: DejaVu Sans and DejaVu Sans Mono) are missing,
// fontconfig draws a PDF in another face, whose letters may be missing or wider: said once, in one
// line on standard error, at the first PDF the program writes (not at start-up, which need not
// list the installed faces for it), and the PDF is written all the same.
void SayOnceWherePdfFacesAreMissing();

}  // namespace solver::runtime
