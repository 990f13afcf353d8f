#pragma once

// A "field" group and its instruction ("fldinst") and result ("fldrslt") groups. The
// field's three mark runs are made as soon as code text arrives; from then on the
// input position alone steers the text between the marks: each step below moves it
// over exactly one mark run.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDefault.h"

#include <cstdint>
#include <memory>

class TdxField;

// Base of the four field destinations: body text into the reader's current story.
// Only the closing of the group its keyword opened ends the destination; nested
// groups work on clones one level deeper.
class TdxFieldSubDestination : public TdxDefaultDestination {
public:
  explicit TdxFieldSubDestination(TdxRtfImporter& AImporter);

  TdxRtfDestinationPtr CreateClone() override;
  void IncreaseGroupLevel() override { ++FNestedGroupLevel; }
  void BeforePopRtfState() override;
  int32_t NestedGroupLevel() const { return FNestedGroupLevel; }

  // The field of AFieldInfo, made at the input position when there is none yet; the
  // position is then just after its code-start run.
  void EnsureFieldCreated(TdxRtfFieldInfo& AFieldInfo);
  // The innermost open field of the current story.
  TdxRtfFieldInfo& CurrentFieldInfo() const;
  // Moves the input position over one mark run.
  void MovePosition(int32_t ADelta) const;

protected:
  virtual void OnDestinationClose() {}
  virtual std::shared_ptr<TdxFieldSubDestination> CreateInstance() = 0;
  // The three mark runs at the input position, which ends after them.
  TdxField* CreateField();

private:
  int32_t FNestedGroupLevel = 1;
};

// The "field" group itself: only the field keywords; its own text is dropped.
class TdxFieldDestination : public TdxFieldSubDestination {
public:
  using TdxFieldSubDestination::TdxFieldSubDestination;

  // A "field" directly in a field group is ignored.
  void StartNewField() override {}
  static const TdxKeywordTranslatorTable& FieldKeywordHT();

protected:
  std::shared_ptr<TdxFieldSubDestination> CreateInstance() override;
  void OnDestinationClose() override;
  void ProcessTextCore(std::u16string_view) override {}
  void ProcessCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &FieldKeywordHT(); }
  const TdxControlCharTranslatorTable* GetControlCharHT() const override { return nullptr; }

private:
  void ProcessField(TdxRtfFieldInfo& AFieldInfo);
};

// The field code: its first text makes the field; the group's end passes the code-end run.
class TdxCodeFieldDestination : public TdxFieldSubDestination {
public:
  using TdxFieldSubDestination::TdxFieldSubDestination;

  // The inner field goes inside this field's code.
  void StartNewField() override;

protected:
  std::shared_ptr<TdxFieldSubDestination> CreateInstance() override;
  void OnDestinationClose() override;
  void ProcessTextCore(std::u16string_view AText) override;
  void ProcessCharCore(char16_t AChar) override;
};

// The field code while hyperlinks are not allowed: a HYPERLINK code is dropped and
// flags the field, which then leaves only its result text.
class TdxCodeFieldHyperlinksDisabledDestination : public TdxCodeFieldDestination {
public:
  using TdxCodeFieldDestination::TdxCodeFieldDestination;

protected:
  std::shared_ptr<TdxFieldSubDestination> CreateInstance() override;
  void OnDestinationClose() override;
  void ProcessTextCore(std::u16string_view AText) override;
  void ProcessCharCore(char16_t AChar) override;
};

// The field result, between the code-end and result-end runs.
class TdxResultFieldDestination : public TdxFieldSubDestination {
public:
  using TdxFieldSubDestination::TdxFieldSubDestination;

protected:
  std::shared_ptr<TdxFieldSubDestination> CreateInstance() override;
};

// The invisible mark runs of each field of the story take the formatting of the first
// text of its code.
void FixFieldCodeRunsProperties(TdxPieceTable& APieceTable);

// "field" for the text destinations.
void AddFieldStartKeywords(TdxKeywordTranslatorTable& ATable);
