#pragma once

// What the find and replace dialog edits: the texts, the options and the direction.
// A search writes them into the document's search parameters (a regular expression
// with its paragraph anchors translated) and runs through the search helper.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "dialogs/zaDiveDizu.Dialogs.SearchHelper.h"

#include <memory>

class TdxSearchContext;
class TdxSearchParameters;

class TdxSearchFormControllerBase : public TdxFormController {
public:
  explicit TdxSearchFormControllerBase(const TdxSearchFormControllerParameters& AParameters)
      : FControl(AParameters.Control()) {}

  IzaDiveDizuControl* Control() const { return FControl; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool AValue) { FCaseSensitive = AValue; }
  bool FindWholeWord() const { return FFindWholeWord; }
  void SetFindWholeWord(bool AValue) { FFindWholeWord = AValue; }
  bool RegularExpression() const { return FRegularExpression; }
  void SetRegularExpression(bool AValue) { FRegularExpression = AValue; }
  const TdxString& SearchString() const { return FSearchString; }
  void SetSearchString(const TdxString& AValue) { FSearchString = AValue; }
  const TdxString& ReplaceString() const { return FReplaceString; }
  void SetReplaceString(const TdxString& AValue) { FReplaceString = AValue; }
  // Kept by the helper, which picks the commands by it.
  TdxTextSearchDirection GetDirection() { return SearchHelper().GetSearchDirection(); }
  void SetDirection(TdxTextSearchDirection AValue) { SearchHelper().SetSearchDirection(AValue); }

  TdxDocumentModel* GetDocumentModel() const;
  TdxSearchParameters& GetSearchParameters() const;
  TdxSearchContext& GetSearchContext() const;
  // The selection's text, white space trimmed at both ends.
  TdxString GetSelectedText() const;
  // A selection of text only that is one word: AText is it.
  bool TryGetSearchStringFromSelection(TdxString& AText);

  virtual std::unique_ptr<TdxSearchHelperBase> CreateSearchHelper() = 0;
  // A text with white space inside is searched as a selection, not for.
  virtual bool ShouldSearchInSelection(const TdxString& AText);
  // Decided only when a new search starts; one under way keeps its scope.
  virtual void ValidateSelectedTextOnSearchPossibility();
  // The search text with the dialog's "^" and "$" as paragraph tests.
  virtual TdxString GetRegularExpression();

  void Find();
  void Replace();
  void ReplaceAll();
  void PopulateSearchParameters();

  // The dialog's expression as the search engine reads it: "^" and "$" outside sets
  // and escapes test the paragraph's start and end without taking part in the match
  // or in the numbering of groups; "^$" alone is an empty paragraph with its mark.
  static TdxString TranslateRegularExpression(const TdxString& AExpression);
  static bool IsParagraphExpression(const TdxString& AText) { return AText == u"^$"; }

protected:
  // Made on first use: a constructor cannot reach the subclass's creator.
  TdxSearchHelperBase& SearchHelper();

private:
  IzaDiveDizuControl* FControl;
  bool FCaseSensitive = false;
  bool FFindWholeWord = false;
  bool FRegularExpression = false;
  TdxString FSearchString;
  TdxString FReplaceString;
  std::unique_ptr<TdxSearchHelperBase> FSearchHelper;
};

// Closing the dialog applies nothing: every search has already changed what it changes.
class TdxFindAndReplaceFormController : public TdxSearchFormControllerBase {
public:
  // The helper answers the control's searches from the start.
  explicit TdxFindAndReplaceFormController(const TdxSearchFormControllerParameters& AParameters)
      : TdxSearchFormControllerBase(AParameters) {
    SearchHelper();
  }
  void ApplyChanges() override {}
  std::unique_ptr<TdxSearchHelperBase> CreateSearchHelper() override {
    return std::make_unique<TdxSearchHelper>(Control());
  }
};
