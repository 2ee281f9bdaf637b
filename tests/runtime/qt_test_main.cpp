// Widget tests run offscreen unless told otherwise, under a Bulgarian default locale so that any
// locale leak into number reading or writing shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "runtime/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  QApplication application(argc, argv);
  solver::runtime::PrepareApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
