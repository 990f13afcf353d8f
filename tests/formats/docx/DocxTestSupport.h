/*
 * Exports a model to an in-memory package, runs the strict checker over it and hands it to the
 * test, which can cut out the body text and count words in it.
 */
#pragma once

// Saving a model as DOCX in memory and looking into the package.

#include "formats/docx/DocxStrictChecker.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

inline std::vector<uint8_t> SaveDocx(TdxDocumentModel& AModel, std::shared_ptr<IdxExporterOptions> AOptions = nullptr) {
  TdxMemoryStream stream;
  TdxOpenXmlExporter(&AModel, std::move(AOptions)).Export(stream);
  return stream.TakeData();
}

// The package, which must pass the strict checker.
inline TDocxPackage SaveCheckedDocx(TdxDocumentModel& AModel, std::shared_ptr<IdxExporterOptions> AOptions = nullptr) {
  TDocxPackage package(SaveDocx(AModel, std::move(AOptions)));
  const std::vector<std::string> problems = CheckDocxPackage(package);
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  // An expectation, not an assertion: the test is marked failed but still gets the package.
  EXPECT_TRUE(problems.empty()) << all;
  return package;
}

// What w:body of the main document holds.
inline std::string BodyOf(const TDocxPackage& APackage) {
  const std::string document = APackage.Part("word/document.xml");
  const size_t start = document.find("<w:body>");
  const size_t end = document.rfind("</w:body>");
  if (start == std::string::npos || end == std::string::npos) return {};
  // 8 is the length of the opening w:body tag, so the result starts just after it.
  return document.substr(start + 8, end - start - 8);
}

inline size_t CountOf(const std::string& AText, const std::string& AWord) {
  size_t count = 0;
  // Moves on by one character, not by the word's length, so overlapping hits count: aa occurs
  // twice in aaa.
  for (size_t at = AText.find(AWord); at != std::string::npos; at = AText.find(AWord, at + 1)) ++count;
  return count;
}

}  // namespace velmo::test
