#pragma once

// The handlers of ol, ul and li, which build numbering lists: the outermost list
// element adds a list to the document, each nested one goes a level deeper in it, and
// each item joins its paragraph to the list at the current level. The definition-list
// elements dl, dt and dd have handlers that mean nothing of their own.

#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"

#include <memory>

class TdxListLevel;

class TdxNumberingListTagBase : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;

  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void FunctionalTagProcess() override;
  void OpenTagProcessCore() override;
  // The end of a list also ends an item left open inside it.
  void DeleteOldOpenTag() override;

  virtual TdxHtmlListLevelProperties& GetListLevelProperties() = 0;
  virtual void CreateNewAbstractNumberingList() = 0;

  // "disc", "circle" and "square" in any case: a bullet in "Symbol", "Courier New"
  // or "Wingdings"; other values change nothing.
  static void SetBulletNumberingFormat(const TdxString& AValue, TdxHtmlListLevelProperties& AProperties);
  // "1", "A", "I", "a" and "i" exactly; other values change nothing.
  static void SetNumberigFormat(const TdxString& AValue, TdxHtmlListLevelProperties& AProperties);
  // Each nesting level one default tab deeper, hanging by half a tab.
  void ApplyLeftIndent();
  void CreateNewBulletAbstractNumberingList();
  void CreateNewSimpleAbstractNumberingList();
};

// ol
class TdxNumberingListTag final : public TdxNumberingListTagBase {
public:
  explicit TdxNumberingListTag(TdxCustomHtmlImporter* AImporter);

  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyProperties() override;
  void ApplyTagProperties() override;
  void BeforeDeleteTagFromStack(int32_t AIndex) override;
  TdxHtmlListLevelProperties& GetListLevelProperties() override { return *FListLevelProperties; }
  void CreateNewAbstractNumberingList() override { CreateNewSimpleAbstractNumberingList(); }

  void SetType(const TdxString& AValue) { SetNumberigFormat(AValue, *FListLevelProperties); }
  // A value that is not a non-negative integer is ignored, as for an item's "value".
  void SetStart(const TdxString& AValue);

private:
  std::unique_ptr<TdxHtmlListLevelProperties> FListLevelProperties;
  std::unique_ptr<TdxHtmlListLevelProperties> FOldListLevelProperties;
};

// ul
class TdxBulletListTag final : public TdxNumberingListTagBase {
public:
  explicit TdxBulletListTag(TdxCustomHtmlImporter* AImporter);

  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
  TdxHtmlListLevelProperties& GetListLevelProperties() override { return *FListLevelProperties; }
  void CreateNewAbstractNumberingList() override { CreateNewBulletAbstractNumberingList(); }

  void SetType(const TdxString& AValue) { SetBulletNumberingFormat(AValue, *FListLevelProperties); }

private:
  std::unique_ptr<TdxHtmlListLevelProperties> FListLevelProperties;
};

// li
class TdxLevelTag : public TdxTagBase {
public:
  static constexpr int32_t DefaultSpacing = 0;

  explicit TdxLevelTag(TdxCustomHtmlImporter* AImporter);

  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void FindKeywordInAttributeTable() override;
  void ApplyTagProperties() override;
  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void FunctionalTagProcess() override;
  void OpenTagProcessCore() override;
  void AppendText(const TdxString& AText) override;
  // A new item ends the previous one of the same list.
  void DeleteOldOpenTag() override;
  int32_t GetStartIndexAllowedSearchScope() const override;

  virtual void ReplaceSimpleNumberingToBulleted(TdxListLevel& ALevel);
  virtual void CorrectLevelDisplayFormatString(TdxListLevel& ALevel);

  void SetType(const TdxString& AValue);
  // A value that is not a non-negative integer is ignored.
  void SetValue(const TdxString& AValue);

private:
  void AttachParagraphToList();
  void SetDisplayFormatString(TdxListLevel& ALevel);
  bool IsPreviousCreatedListUsedBefore() const;

  std::unique_ptr<TdxHtmlListLevelProperties> FListLevelProperties;
};

class TdxDlTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};

class TdxDtTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};

class TdxDdTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};
