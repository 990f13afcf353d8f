#pragma once

// The DOC writer's formatting export: model formatting turned into property
// modifiers, and the style sheet, font table and lists the file numbers them by.

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"
#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxSection;
class IdxDocumentModelUnitConverter;

// ---- sections ----

// One group of a section's modifiers, written into a buffer of its own.
template <class TInfo>
class TdxDocSectionGroupActions {
public:
  explicit TdxDocSectionGroupActions(const TInfo& AInfo) : FInfo(AInfo) {}
  const std::vector<uint8_t>& Bytes() const { return FWriter.Bytes(); }

protected:
  // Writes one command of class T after ASet gave it its operand.
  template <class T, class F>
  void Add(F ASet) {
    T command;
    ASet(command);
    command.Write(FWriter);
  }
  template <class T, class V>
  void AddValue(V AValue) {
    Add<T>([&](T& ACommand) { ACommand.SetValue(AValue); });
  }

  TdxDocBinaryWriter FWriter;
  const TInfo& FInfo;
};

// Lengths of the groups whose model values are in model units.
template <class TInfo>
class TdxDocSectionLengthGroupActions : public TdxDocSectionGroupActions<TInfo> {
public:
  TdxDocSectionLengthGroupActions(const TInfo& AInfo, const IdxDocumentModelUnitConverter& AUnitConverter)
      : TdxDocSectionGroupActions<TInfo>(AInfo), FUnitConverter(AUnitConverter) {}

protected:
  template <class T>
  void AddLength(int32_t AModelUnits);

  const IdxDocumentModelUnitConverter& FUnitConverter;
};

class TdxDocColumnsActions final : public TdxDocSectionGroupActions<TdxColumnsInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreateColumnsPropertyModifiers();
};

class TdxDocMarginsActions final : public TdxDocSectionLengthGroupActions<TdxMarginsInfo> {
public:
  using TdxDocSectionLengthGroupActions::TdxDocSectionLengthGroupActions;
  void CreateMarginsPropertyModifiers();
};

class TdxDocPageActions final : public TdxDocSectionLengthGroupActions<TdxPageInfo> {
public:
  using TdxDocSectionLengthGroupActions::TdxDocSectionLengthGroupActions;
  void CreatePagePropertyModifiers();
};

class TdxDocGeneralSettingsActions final : public TdxDocSectionGroupActions<TdxGeneralSectionInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreateGeneralSettingsPropertyModifiers();
};

class TdxDocPageNumberingActions final : public TdxDocSectionGroupActions<TdxPageNumberingInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreatePageNumberingPropertyModifiers();
};

class TdxDocLineNumberingActions final : public TdxDocSectionGroupActions<TdxLineNumberingInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreateLineNumberingPropertyModifiers();
};

// The footnote settings (AIsFootNote) or the endnote settings.
class TdxDocFootNoteActions final : public TdxDocSectionGroupActions<TdxFootNoteInfo> {
public:
  TdxDocFootNoteActions(const TdxFootNoteInfo& AFootNote, bool AIsFootNote)
      : TdxDocSectionGroupActions(AFootNote), FIsFootNote(AIsFootNote) {}
  void CreateFootNotePropertyModifiers();

private:
  bool FIsFootNote;
};

// A section's modifiers: columns, margins, page, general settings, page numbering,
// line numbering, footnotes, endnotes, each group in a buffer of its own.
class TdxDocSectionPropertiesActions {
public:
  TdxDocSectionPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxSection& ASection);
  // The same from the section records a reader fills; AUnitConverter is the model's.
  TdxDocSectionPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxSectionInfo& ASection,
                                 const IdxDocumentModelUnitConverter& AUnitConverter);
  ~TdxDocSectionPropertiesActions();
  void CreateSectionPropertiesModifiers();

private:
  TdxDocBinaryWriter& FWriter;
  std::unique_ptr<TdxSectionInfo> FOwnedSection;
  const TdxSectionInfo& FSection;
  const IdxDocumentModelUnitConverter& FUnitConverter;
};

// Collects one property block per section (a 16-bit byte count and the modifiers)
// and the section table that points at them.
class TdxSectionPropertiesWriter {
public:
  explicit TdxSectionPropertiesWriter(TdxStream& AMemoryStream) : FWriter(AMemoryStream) {}

  static std::vector<uint8_t> GetSectionGroupPropertiesModifiers(const TdxSection& ASection);
  void WriteSection(int32_t ASectionStartPosition, const TdxSection& ASection);
  void Finish(int32_t ALastPosition) { FSectionHelper.AddLastPosition(ALastPosition); }
  void WriteSectionPositions(const TdxBinaryWriter& AWriter) const { FSectionHelper.Write(AWriter); }
  // The blocks are placed at AOffset of the main stream.
  void UpdateSectionsOffsets(int32_t AOffset) { FSectionHelper.UpdateOffsets(AOffset); }
  const TdxSectionPropertiesHelper& SectionHelper() const { return FSectionHelper; }

private:
  TdxBinaryWriter FWriter;
  TdxSectionPropertiesHelper FSectionHelper;
};
