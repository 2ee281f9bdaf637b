// One frame of the picture while it turns: the three planes (or two lines) painted into an
// 800×600 image, as the window paints them at each step of a drag. The screen's speed asks for
// well under 16 ms a frame. Runs on Qt's offscreen platform; no display needed.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/picture/look.h"
#include "core/picture/system_picture.h"
#include "core/solver/coefficient_store.h"
#include "runtime/picture_painter.h"

namespace {

solver::picture::SystemPicture Picture(int n, const solver::EntryTexts& entries) {
  return solver::picture::PictureOf(solver::CoefficientStore::FromTexts(n, entries));
}

// Frames of the picture, each moved as a drag of (dx, dy) pixels moves it: turned, or panned.
void PaintFrames(benchmark::State& state, const solver::picture::SystemPicture& picture, int dx,
                 int dy) {
  solver::picture::Look look = solver::picture::FirstLook(picture);
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    look = solver::picture::Dragged(picture, look, dx, dy, 800, 600);
    QPainter painter(&image);
    solver::runtime::PaintPicture(painter, QRectF(0, 0, 800, 600), picture, look,
                                  solver::runtime::LightPictureColours());
  }
}

void BM_PlanesFrame(benchmark::State& state) {
  PaintFrames(state, Picture(3, {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}),
              4, 0);
}
BENCHMARK(BM_PlanesFrame)->Unit(benchmark::kMillisecond);

void BM_LinesFrame(benchmark::State& state) {
  PaintFrames(state, Picture(2, {"2", "3", "8", "1", "-1", "-1"}), 3, 1);
}
BENCHMARK(BM_LinesFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
