#pragma once

// A "shp" group: the rectangle, anchoring, wrapping and stacking keywords, property
// groups ("sp" with "sn" and "sv"), the text of a text box ("shptxt") and the picture
// of a picture shape (the property "pib"). When the group closes, a picture or text
// box is inserted: floating when the document allows it, else inline.

#include "formats/core/zaDiveDizu.Import.FloatingObject.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInfo.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ShapeProperties.h"

#include <cstdint>
#include <memory>
#include <string>

class TdxRtfFloatingObjectImportInfo : public TdxFloatingObjectImportInfo {
public:
  using TdxFloatingObjectImportInfo::TdxFloatingObjectImportInfo;
  // Twips.
  int32_t FLeft = 0;
  int32_t FRight = 0;
  int32_t FTop = 0;
  int32_t FBottom = 0;
};

// What every destination of one shape shares.
struct TdxRtfShapeImport {
  explicit TdxRtfShapeImport(TdxPieceTable* APieceTable) : FInfo(APieceTable) {}
  TdxRtfFloatingObjectImportInfo FInfo;
  TdxRtfShapeProperties FProperties;
};

// The shape's own keywords; text and control characters are ignored, and so are
// nested groups of unknown keywords.
class TdxShapeInstanceDestination : public TzaDiveDizuRtfDestinationBase {
public:
  // A new shape in the current story.
  explicit TdxShapeInstanceDestination(TdxRtfImporter& AImporter);
  TdxShapeInstanceDestination(TdxRtfImporter& AImporter, std::shared_ptr<TdxRtfShapeImport> AShape);

  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  // A finished text box story is completed; a bare picture kept.
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  // Applies the properties and inserts the object, once.
  void BeforePopRtfState() override;

  TdxRtfShapeImport& Shape() const { return *FShape; }
  const std::shared_ptr<TdxRtfShapeImport>& SharedShape() const { return FShape; }

  static const TdxKeywordTranslatorTable& ShapeInstanceKeywordHT();

protected:
  void ProcessControlCharCore(char16_t) override {}
  // The instance's keywords and a bare picture, taken as the shape's when it has none.
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  void ApplyProperties();
  void InsertObject();
  void FinalizeInsertion();

  std::shared_ptr<TdxRtfShapeImport> FShape;
};

// The "shp" group itself: the instance keywords and "shpinst".
class TdxShapeDestination : public TdxShapeInstanceDestination {
public:
  using TdxShapeInstanceDestination::TdxShapeInstanceDestination;
  TdxRtfDestinationPtr CreateClone() override;

  static void ShapeKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static const TdxKeywordTranslatorTable& ShapeKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &ShapeKeywordHT(); }
};

// One "sp" group: a name from "sn", then a value from "sv" stored under it.
class TdxShapePropertyDestination : public TzaDiveDizuRtfDestinationBase {
public:
  TdxShapePropertyDestination(TdxRtfImporter& AImporter, TdxRtfShapeProperties& AProperties);

  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  TdxRtfShapeProperties& Properties() const { return *FProperties; }
  const std::string& PropertyName() const { return FPropertyName; }

  static const TdxKeywordTranslatorTable& ShapePropertyKeywordHT();

protected:
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &ShapePropertyKeywordHT(); }

private:
  TdxRtfShapeProperties* FProperties;
  std::string FPropertyName;
};

// "sn": the text up to the first ";".
class TdxShapePropertyNameDestination
    : public TdxStringValueDestinationT<TdxShapePropertyNameDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

// A value's text, all of it ("u" escapes decoded, ";" kept).
class TdxShapePropertyTextDestination : public TdxStringValueDestination {
public:
  using TdxStringValueDestination::TdxStringValueDestination;

protected:
  bool ProcessLiteralCharCore(char) override { return false; }
};

class TdxShapePropertyStringValueDestination
    : public TdxStringValueDestinationT<TdxShapePropertyStringValueDestination, TdxShapePropertyTextDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

// The text as a 32-bit integer once the group closes; 0 when it is none.
class TdxShapePropertyIntegerValueDestination
    : public TdxStringValueDestinationT<TdxShapePropertyIntegerValueDestination, TdxShapePropertyTextDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  void BeforePopRtfState() override;
  int32_t FValue = 0;
};

// The value of "pib": the picture of its "pict" group.
class TdxShapePropertyPIBDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;
  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  std::unique_ptr<TdxRtfImageInfo> FImageInfo;

protected:
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
};

// "pict", "shp", "shppict" (whose picture is read as content) for a text destination.
void AddPictureAndShapeKeywords(TdxKeywordTranslatorTable& ATable);

// The text of a text box: a story of its own.
class TdxShapeTextDestination : public TdxDestinationPieceTable {
public:
  using TdxDestinationPieceTable::TdxDestinationPieceTable;
  TdxRtfDestinationPtr CreateClone() override;
};
