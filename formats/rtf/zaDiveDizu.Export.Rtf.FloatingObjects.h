#pragma once

// Floating objects (pictures and text boxes anchored in a paragraph) as RTF "shp"
// groups, and the page background as a background shape.

#include "foundation/zaDiveDizu.Utils.Colors.h"

#include <cstdint>
#include <functional>
#include <string_view>

class TdxDocumentModelUnitConverter;
class TdxFloatingObjectAnchorRun;
class TdxFloatingObjectProperties;
class TdxRtfBuilder;
class TdxShape;
class TdxTextBoxFloatingObjectContent;
class TdxTextBoxProperties;

class TdxRtfFloatingObjectExporter {
public:
  // AWalkTextBox writes a text box's story, each paragraph ending with "\par".
  using TTextBoxWalk = std::function<void(TdxTextBoxFloatingObjectContent&)>;
  TdxRtfFloatingObjectExporter(TdxRtfBuilder& ARtfBuilder, const TdxDocumentModelUnitConverter& AUnitConverter,
                               bool ADuplicateObjectAsMetafile, TTextBoxWalk AWalkTextBox);

  void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun);
  void ExportPageBackground(TdxAlphaColor AColor);

private:
  // The rectangle (turned about its centre when the rotation swaps the sides), the
  // wrapping and the anchoring.
  void ExportShapeInstanceProperties(const TdxFloatingObjectProperties& AProperties, int32_t ARotation);
  void ExportFloatingObjectTextWrapType(const TdxFloatingObjectProperties& AProperties);
  void ExportFloatingObjectHorizontalPositionType(const TdxFloatingObjectProperties& AProperties);
  void ExportFloatingObjectVerticalPositionType(const TdxFloatingObjectProperties& AProperties);
  // Rotation, outline and fill.
  void ExportFloatingObjectShape(const TdxShape& AShape);
  void ExportFloatingObjectPosition(const TdxFloatingObjectProperties& AProperties);
  void ExportFloatingObjectFlags(const TdxFloatingObjectProperties& AProperties);
  void ExportFloatingObjectDistances(const TdxFloatingObjectProperties& AProperties);
  void ExportFloatingObjectRelativeSize(const TdxFloatingObjectProperties& AProperties);
  void ExportFloatingObjectName(const TdxFloatingObjectAnchorRun& ARun);
  void ExportTextBoxContent(TdxTextBoxFloatingObjectContent& AContent);
  void ExportTextBoxProperties(const TdxTextBoxProperties& AProperties);

  // AEscape: backslashes, braces and non-ASCII characters escaped.
  void WriteShapeTextProperty(std::u16string_view AName, std::u16string_view AValue, bool AEscape = false);
  void WriteShapeProperty(std::u16string_view AName, int64_t AValue);
  int32_t ToEmu(int32_t AModelUnits) const;

  TdxRtfBuilder& FRtfBuilder;
  const TdxDocumentModelUnitConverter& FUnitConverter;
  bool FDuplicateObjectAsMetafile;
  TTextBoxWalk FWalkTextBox;
};
