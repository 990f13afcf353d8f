#pragma once

// A reader that feeds tokenized markup to the tag dispatch and the open-tag stack,
// writing text into a real document model. Its handlers are small ones of its own.

#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"
#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <map>
#include <memory>
#include <string>

class TTestBoldTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override { Importer().Position().CharacterFormatting().SetFontBold(true); }
};

class TTestItalicTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override { Importer().Position().CharacterFormatting().SetFontItalic(true); }
};

// A centred paragraph, ended when the tag opens and when it closes.
class TTestParagraphTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {
    Importer().Position().ParagraphFormatting().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  }
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }
};

// Like a title: what is inside it is not read.
class TTestIgnoredTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  bool GetShouldBeIgnored() const override { return true; }
};

// Keeps nothing on the stack.
class TTestUnstackedTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  bool GetCanAppendToTagStack() const override { return false; }
};

class TTestHtmlImporter : public TdxCustomHtmlImporter {
public:
  explicit TTestHtmlImporter(TdxDocumentModel& AModel)
      : TdxCustomHtmlImporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>()),
        FPosition(AModel.GetPieceTable()) {
    // The reader writes in front of one extra paragraph at the end.
    AModel.GetPieceTable()->InsertParagraph(AModel.GetPieceTable()->GetDocumentEndLogPosition());
    SetPosition(&FPosition);
    Handlers = {{TdxHtmlTagNameID::Bold, &CreateTagHandler<TTestBoldTag>},
                {TdxHtmlTagNameID::Italic, &CreateTagHandler<TTestItalicTag>},
                {TdxHtmlTagNameID::Paragraph, &CreateTagHandler<TTestParagraphTag>},
                {TdxHtmlTagNameID::Title, &CreateTagHandler<TTestIgnoredTag>},
                {TdxHtmlTagNameID::Span, &CreateTagHandler<TTestUnstackedTag>}};
  }

  // Every element of the markup, in order, as the reader imports them.
  void Feed(std::u16string AMarkup) {
    TdxHtmlParser parser;
    TdxStringReader reader(std::move(AMarkup));
    while (TdxHtmlElementReference element = parser.ParseNext(reader)) {
      SetElement(element);
      switch (element->GetElementType()) {
        case TdxHtmlElementType::Content:
          if (Tag())
            Tag()->AppendContent(DecodeStringContent(static_cast<TdxContent&>(*element).ContentText()), false);
          break;
        case TdxHtmlElementType::Comment: break;
        default: FindKeywordInTagTable();
      }
    }
  }

  TdxString DecodeStringContent(const TdxString& AText) override {
    return TdxHtmlSpecialSymbols::ReplaceSpecialSymbols(AText);
  }
  void AppendText(const TdxString& AText) override {
    if (AText.empty()) return;
    GetPieceTable()->InsertTextCore(Position(), AText, false);
    SetIsEmptyParagraph(false);
  }
  void AppendPlainText(const TdxString& AText) override { AppendText(AText); }
  void AppendParagraph() override { GetPieceTable()->InsertParagraphCore(Position()); }
  void ProcessIsEmptyLine() override {}
  const std::vector<std::unique_ptr<TdxCssElement>>& StyleTagCollection() const override { return FRules; }
  [[noreturn]] void ThrowInvalidFile() override { throw EPlatformInvalidOperation(u"Invalid HTML file"); }

  std::map<TdxHtmlTagNameID, TdxCreateTagHandler> Handlers;

protected:
  void ImportCore(TdxStream&) override {}
  TdxCreateTagHandler GetTagHandlerConstructor(TdxHtmlTagNameID AID) const override {
    const auto it = Handlers.find(AID);
    return it == Handlers.end() ? TdxCustomHtmlImporter::GetTagHandlerConstructor(AID) : it->second;
  }

private:
  TdxHtmlInputPosition FPosition;
  std::vector<std::unique_ptr<TdxCssElement>> FRules;
};
