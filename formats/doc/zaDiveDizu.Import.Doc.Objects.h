#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Fields.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ValueRecords.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The flat objects the reader turns every story into before the model is built:
// text runs, marks, field marks, note references, pictures and floating objects,
// each with the CP where it starts and the property container of its run.

enum class TdxDocObjectType : uint8_t {
  PictureFloatingObject, TextBoxFloatingObject, InlineImage, ImageCollection, AutoNumberedFootnoteReference,
  NoteNumber, AnnotationReference, EndnoteReference, FieldBegin, FieldSeparator, FieldEnd, HyperlinkFieldData,
  TextRun, TableCell, TableRow, Paragraph, Section, ExpectedFieldBegin, ExpectedFieldSeparator, ExpectedFieldEnd,
  UnsupportedObject
};

// Where a piece of text starts and what it holds.
struct TdxDocObjectInfo {
  int32_t Position = 0;
  std::u16string Text;
};

class IdxDocObject {
public:
  virtual ~IdxDocObject() = default;
  virtual TdxDocObjectType GetDocObjectType() const = 0;
  // The container belongs to the formatted-disk-page helper; may be null.
  virtual TdxDocPropertyContainer* GetPropertyContainer() const = 0;
  virtual int32_t GetPosition() const = 0;
  // The number of characters the object stands for.
  virtual int32_t GetLength() const = 0;
};

using TdxDocObjectPtr = std::shared_ptr<IdxDocObject>;
using TdxDocObjectCollection = std::vector<TdxDocObjectPtr>;
// Keys: the reference CP of a note or comment, or the shape identifier of a text box.
using TdxDocObjectCollectionDictionary = std::map<int32_t, std::unique_ptr<TdxDocObjectCollection>>;

class TdxDocObjectBase : public IdxDocObject {
public:
  TdxDocObjectBase(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer)
      : FPosition(AObjectInfo.Position), FPropertyContainer(APropertyContainer) {}
  TdxDocPropertyContainer* GetPropertyContainer() const override { return FPropertyContainer; }
  int32_t GetPosition() const override { return FPosition; }
  int32_t GetLength() const override { return 1; }

protected:
  int32_t FPosition;
  TdxDocPropertyContainer* FPropertyContainer;
};

// A one-character object that carries nothing but its kind.
template <TdxDocObjectType AType>
class TdxDocMarkObject final : public TdxDocObjectBase {
public:
  using TdxDocObjectBase::TdxDocObjectBase;
  TdxDocObjectType GetDocObjectType() const override { return AType; }
};

using TdxDocParagraph = TdxDocMarkObject<TdxDocObjectType::Paragraph>;
using TdxDocSection = TdxDocMarkObject<TdxDocObjectType::Section>;
using TdxDocTableCell = TdxDocMarkObject<TdxDocObjectType::TableCell>;
using TdxDocTableRow = TdxDocMarkObject<TdxDocObjectType::TableRow>;
using TdxDocFieldBegin = TdxDocMarkObject<TdxDocObjectType::FieldBegin>;
using TdxDocFieldEnd = TdxDocMarkObject<TdxDocObjectType::FieldEnd>;
using TdxDocAutoNumberedFootnoteReference = TdxDocMarkObject<TdxDocObjectType::AutoNumberedFootnoteReference>;
using TdxDocNoteNumber = TdxDocMarkObject<TdxDocObjectType::NoteNumber>;
using TdxDocAnnotationReference = TdxDocMarkObject<TdxDocObjectType::AnnotationReference>;
using TdxDocEndnoteReference = TdxDocMarkObject<TdxDocObjectType::EndnoteReference>;

class TdxDocTextRun final : public TdxDocObjectBase {
public:
  TdxDocTextRun(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer)
      : TdxDocObjectBase(AObjectInfo, APropertyContainer), FText(AObjectInfo.Text),
        FLength(static_cast<int32_t>(FText.size())) {}
  // Text the document keeps outside its text (a drop-down's entry) stands for no character.
  static std::shared_ptr<TdxDocTextRun> CreateWithoutCharacters(const TdxDocObjectInfo& AObjectInfo,
                                                                TdxDocPropertyContainer* APropertyContainer) {
    auto run = std::make_shared<TdxDocTextRun>(AObjectInfo, APropertyContainer);
    run->FLength = 0;
    return run;
  }
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::TextRun; }
  int32_t GetLength() const override { return FLength; }
  const std::u16string& Text() const { return FText; }

private:
  std::u16string FText;
  int32_t FLength;
};

class TdxDocFieldSeparator final : public TdxDocObjectBase {
public:
  TdxDocFieldSeparator(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer);
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::FieldSeparator; }
  // The run marks an embedded or an OLE object.
  bool OleObject() const { return FOleObject; }

private:
  bool FOleObject = false;
};

class TdxDocHyperlinkFieldData final : public TdxDocObjectBase {
public:
  TdxDocHyperlinkFieldData(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer,
                           std::unique_ptr<TdxDocHyperlinkInfo> AHyperlinkInfo)
      : TdxDocObjectBase(AObjectInfo, APropertyContainer), FHyperlinkInfo(std::move(AHyperlinkInfo)) {}
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::HyperlinkFieldData; }
  const TdxDocHyperlinkInfo* HyperlinkInfo() const { return FHyperlinkInfo.get(); }

private:
  std::unique_ptr<TdxDocHyperlinkInfo> FHyperlinkInfo;
};

// A field character in an ordinary run: it stays text unless renumbering the
// story's fields accepts it, and then it is the real field mark.
class TdxExpectedDocObject : public TdxDocObjectBase {
public:
  TdxExpectedDocObject(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer,
                       TdxDocObjectType AExpectedType, TdxDocObjectType AActualType)
      : TdxDocObjectBase(AObjectInfo, APropertyContainer), FType(AExpectedType), FActualType(AActualType),
        FText(AObjectInfo.Text) {}
  TdxDocObjectType GetDocObjectType() const override { return FType; }
  void SetActualType() { FType = FActualType; }
  // The whole run text.
  const std::u16string& Text() const { return FText; }

private:
  TdxDocObjectType FType;
  TdxDocObjectType FActualType;
  std::u16string FText;
};

template <TdxDocObjectType AExpected, TdxDocObjectType AActual>
class TdxExpectedFieldMark final : public TdxExpectedDocObject {
public:
  TdxExpectedFieldMark(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer)
      : TdxExpectedDocObject(AObjectInfo, APropertyContainer, AExpected, AActual) {}
};
using TdxExpectedFieldBegin = TdxExpectedFieldMark<TdxDocObjectType::ExpectedFieldBegin, TdxDocObjectType::FieldBegin>;
using TdxExpectedFieldSeparator =
    TdxExpectedFieldMark<TdxDocObjectType::ExpectedFieldSeparator, TdxDocObjectType::FieldSeparator>;
using TdxExpectedFieldEnd = TdxExpectedFieldMark<TdxDocObjectType::ExpectedFieldEnd, TdxDocObjectType::FieldEnd>;

// Stands for a floating object that could not be built: keeps the positions right
// and produces nothing in the model.
class TdxUnsupportedObject final : public TdxDocObjectBase {
public:
  TdxUnsupportedObject(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer)
      : TdxDocObjectBase(AObjectInfo, APropertyContainer) {}
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::UnsupportedObject; }
  int32_t GetLength() const override { return FLength; }
  void SetPosition(int32_t AValue) { FPosition = AValue; }
  void SetLength(int32_t AValue) { FLength = AValue; }

private:
  int32_t FLength = 1;
};

// ---------------------------------------------------------------- pictures

// The picture descriptor (PICF) in front of an inline picture in the Data stream.
class TdxPictureDescriptor {
public:
  static constexpr uint16_t HeaderSize = 68;
  static constexpr uint16_t NamedShapeFormat = 0x66;
  static constexpr uint16_t ShapeFormat = 0x64;
  static constexpr int32_t MaxGoalSize = 31680;
  static constexpr int32_t MaxScaleFactor = 32767;

  // An offset beyond the stream, a header size other than 68 or a zero goal size
  // leaves the descriptor without images.
  static std::unique_ptr<TdxPictureDescriptor> FromStream(const TdxBinaryReader& AReader, int64_t AOffset,
                                                          IdxDocOfficeImageCreator& AImageCreator);
  // For writing: a picture shown at AActualSize (model units converted to twips by
  // the caller) with the run's scales in percent.
  static std::unique_ptr<TdxPictureDescriptor> Create(TdxOfficeImage& AImage, const TdxSize& AActualSizeInTwips,
                                                      int32_t AScaleX, int32_t AScaleY, int32_t ABlipIndex,
                                                      uint32_t AShapeId);
  void Write(const TdxBinaryWriter& AWriter) const;
  // The inline shape's properties, or null.
  const TdxOfficeArtProperties* GetProperties() const;

  uint8_t FDataFormat = 0;
  uint16_t FWidth = 0, FHeight = 0;
  uint16_t FHorizontalScaleFactor = 0, FVerticalScaleFactor = 0;
  std::unique_ptr<TdxOfficeArtInlineShapeContainer> FInlineShapeContainer;
  std::array<uint32_t, 4> FBorders{};  // top, left, bottom, right as stored
  std::u16string FPictureName;
  std::vector<std::optional<TdxDocMetafileHeader>> FMetafileHeaders;
  std::vector<std::unique_ptr<TdxOfficeImage>> FImages;

private:
  void Read(const TdxBinaryReader& AReader, int64_t AOffset, IdxDocOfficeImageCreator& AImageCreator);
};

class TdxDocImage final : public TdxDocObjectBase {
public:
  TdxDocImage(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer)
      : TdxDocObjectBase(AObjectInfo, APropertyContainer) {}
  // Image AIndex of the descriptor, scaled to its goal size.
  TdxDocImage(const TdxDocObjectInfo& AObjectInfo, size_t AIndex, const TdxPictureDescriptor& ADescriptor,
              TdxDocPropertyContainer* APropertyContainer);
  // A picture shown at its own size (the BLIP of a SHAPE field).
  TdxDocImage(const TdxDocObjectInfo& AObjectInfo, std::unique_ptr<TdxOfficeImage> AImage,
              TdxDocPropertyContainer* APropertyContainer);
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::InlineImage; }

  TdxOfficeImage* Image() const { return FImage.get(); }
  // Hands the picture to the model.
  std::unique_ptr<TdxOfficeImage> TakeImage() { return std::move(FImage); }
  int32_t ScaleX() const { return FScaleX; }
  int32_t ScaleY() const { return FScaleY; }
  const std::optional<TdxDocMetafileHeader>& MetafileHeader() const { return FMetafileHeader; }

private:
  std::unique_ptr<TdxOfficeImage> FImage;
  int32_t FScaleX = 100, FScaleY = 100;
  std::optional<TdxDocMetafileHeader> FMetafileHeader;
};

// The images of one picture character; not shared.
class TdxDocImageCollection {
public:
  TdxDocImageCollection(const TdxDocObjectInfo& AObjectInfo, const TdxPictureDescriptor& ADescriptor,
                        TdxDocPropertyContainer* APropertyContainer);
  std::vector<std::shared_ptr<TdxDocImage>>& Images() { return FImages; }

private:
  std::vector<std::shared_ptr<TdxDocImage>> FImages;
};

// ---------------------------------------------------------------- floating objects

class TdxDocFloatingObjectBase : public TdxDocObjectBase {
public:
  using TdxDocObjectBase::TdxDocObjectBase;

  // Text boxes draw a border when the shape says nothing about its line.
  virtual bool GetApplyBorderByDefault() const = 0;
  void ApplyFileShapeAddress(const TdxFileShapeAddress& AAddress, const TdxDocumentModelUnitConverter& AUnitConverter);
  void SetOfficeArtProperties(const TdxOfficeArtProperties& AProperties,
                              const TdxDocumentModelUnitConverter& AUnitConverter);
  void SetOfficeArtTertiaryProperties(const TdxOfficeArtTertiaryProperties& AProperties);
  void SetFormatting(std::unique_ptr<TdxFloatingObjectFormatting> AFormatting) { FFormatting = std::move(AFormatting); }
  // Rotation, outline and fill of the anchor run's shape.
  void ApplyShapeProperties(TdxShape& AShape) const;

  TdxFloatingObjectFormatting* Formatting() const { return FFormatting.get(); }
  int32_t Rotation() const { return FRotation; }
  int32_t LineWidth() const { return FLineWidth; }
  TdxAlphaColor FillColor() const { return FFillColor; }
  TdxAlphaColor LineColor() const { return FLineColor; }
  const std::u16string& Name() const { return FName; }

protected:
  virtual void SetOfficeArtPropertiesCore(const TdxOfficeArtProperties& AProperties,
                                          const TdxDocumentModelUnitConverter& AUnitConverter);

private:
  std::unique_ptr<TdxFloatingObjectFormatting> FFormatting;
  int32_t FRotation = 0;
  int32_t FLineWidth = 0;
  TdxAlphaColor FFillColor = 0;
  TdxAlphaColor FLineColor = 0;
  std::u16string FName;
};

class TdxDocPictureFloatingObject final : public TdxDocFloatingObjectBase {
public:
  // ABlip: a blip store entry or a bare picture record.
  TdxDocPictureFloatingObject(const TdxDocObjectInfo& AObjectInfo, const TdxOfficeDrawingPartBase& ABlip,
                              TdxDocPropertyContainer* APropertyContainer);
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::PictureFloatingObject; }
  bool GetApplyBorderByDefault() const override { return false; }
  TdxOfficeImage* Image() const { return FImage.get(); }
  std::unique_ptr<TdxOfficeImage> TakeImage() { return std::move(FImage); }

private:
  std::unique_ptr<TdxOfficeImage> FImage;
};

class TdxDocTextBoxFloatingObject final : public TdxDocFloatingObjectBase {
public:
  TdxDocTextBoxFloatingObject(const TdxDocObjectInfo& AObjectInfo, uint32_t AShapeId,
                              TdxDocPropertyContainer* APropertyContainer)
      : TdxDocFloatingObjectBase(AObjectInfo, APropertyContainer), FShapeId(AShapeId) {}
  TdxDocObjectType GetDocObjectType() const override { return TdxDocObjectType::TextBoxFloatingObject; }
  // A group of text boxes has no outline of its own.
  bool GetApplyBorderByDefault() const override { return FGroupTextBoxes.empty(); }
  void ApplyTextBoxProperties(TdxTextBoxProperties& ATextBoxProperties) const;
  uint32_t ShapeId() const { return FShapeId; }
  // The text boxes of a group shape, whose stories the group shows one after another;
  // empty for a text box of its own.
  const std::vector<uint32_t>& GroupTextBoxes() const { return FGroupTextBoxes; }
  void SetGroupTextBoxes(std::vector<uint32_t> AShapeIds) { FGroupTextBoxes = std::move(AShapeIds); }

  // The text margins (model units) and the fit flag, each with whether the shape sets it.
  struct TMargin {
    bool Use = false;
    int32_t Value = 0;
  };
  TMargin FTextTop, FTextBottom, FTextLeft, FTextRight;
  bool FUseFitShapeToText = false, FFitShapeToText = false;

protected:
  void SetOfficeArtPropertiesCore(const TdxOfficeArtProperties& AProperties,
                                  const TdxDocumentModelUnitConverter& AUnitConverter) override;

private:
  uint32_t FShapeId;
  std::vector<uint32_t> FGroupTextBoxes;
};

// The picture of a blip store entry or a bare picture record, or null.
TdxOfficeImage* DocBlipImage(const TdxOfficeDrawingPartBase& ABlip);

// Makes the objects of the kinds that need nothing but the text and the container.
class TdxDocObjectFactory {
public:
  // Null for a kind the reader builds itself (floating objects, image collections,
  // hyperlink data, unsupported objects).
  static TdxDocObjectPtr CreateDocObject(TdxDocObjectType AType, const TdxDocObjectInfo& AObjectInfo,
                                         TdxDocPropertyContainer* APropertyContainer);
};
