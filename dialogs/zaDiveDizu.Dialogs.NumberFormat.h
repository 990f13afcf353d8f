#pragma once

// The number-format editor's conversion. A level's display format string ("%0:s.",
// "%%", ...) is shown in a small editor in which every placeholder is a MERGEFIELD
// ("MERGEFIELD F0" .. "F8") whose merged value is that level's number, and the text
// between them is ordinary text; reading the editor back gives the format string.
// Formats read from files may be anything: one that cannot be filled, or that holds
// more placeholders than MaxFields, is shown as literal text.

#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <array>
#include <cstdint>
#include <optional>

class TdxDocumentModel;
class TdxSimplePieceTable;

// The editor the helper fills: a control in the dialog, a bare model in tests.
class IdxNumberFormatEditor {
public:
  virtual ~IdxNumberFormatEditor() = default;
  virtual TdxDocumentModel& GetDocumentModel() = 0;
  // Empties the editor's document.
  virtual void CreateNewDocument() = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// One record of nine fields, F0 .. F8: the number each level shows at its start.
class TdxNumberingListDataSet : public TdxMailMergeDataSource {
public:
  static constexpr int32_t LevelFieldCount = 9;
  explicit TdxNumberingListDataSet(const TdxListLevelCollection& ALevels) : FLevels(&ALevels) {}

  // Reads the levels again into the one record.
  void Refresh();
  // The number placeholder ALevelIndex shows with every counter at its level's start.
  TdxString FormatLevelText(int32_t ALevelIndex) const;
  const TdxListLevelCollection& GetLevels() const { return *FLevels; }

private:
  const TdxListLevelCollection* FLevels;
};

class TdxDisplayFormatHelper {
public:
  static constexpr int32_t MaxFields = 64;
  static const std::array<const char16_t*, TdxNumberingListDataSet::LevelFieldCount> FieldNames;

  TdxDisplayFormatHelper(IdxNumberFormatEditor& AEditor, const TdxListLevelCollection& ALevels);
  ~TdxDisplayFormatHelper();

  void SetDisplayFormat(const TdxString& AFormat);
  TdxString GetDisplayFormatString() const;
  // Puts the level numbers into the fields' results.
  void Update();

private:
  TdxSimplePieceTable& Story() const;
  void AttachDataSource();
  void ParsePreparedFormat(const TdxString& APrepared);
  void SetRecoveredFormat(const TdxString& AFormat);
  void FlushAsText();
  void FlushAsFormat();
  // The run index of the field's result end; the placeholder of a MERGEFIELD of the
  // nine names goes into AResult, any other field adds nothing.
  int32_t AppendFormatFromField(TdxString& AResult, int32_t ACodeStartRunIndex) const;

  IdxNumberFormatEditor* FEditor;
  const TdxListLevelCollection* FLevels;
  TdxNumberingListDataSet FSource;
  TdxString FStringBuilder;
};

// The format with the placeholders filled by U+0000 and the placeholder's digit, "%%"
// made "%"; none when the format cannot be filled, holds more than AMaxFields
// placeholders or one that a precision cut short.
std::optional<TdxString> PrepareDisplayFormat(const TdxString& AFormat, int32_t AMaxFields);
