#pragma once

#include "formats/html/HtmlTagTestSupport.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmo::test {

// The whole reader with small handlers of the few tags the tests use (bold, italic and
// paragraph are the stack tests' own), so the pipeline runs end to end.
class THtmlTestTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}

protected:
  // The tag's first attribute of the name, or null.
  const TdxAttribute* FindAttribute(std::u16string_view AName) const {
    for (const auto& attribute : GetTag()->Attributes())
      if (attribute->Name() == AName) return attribute.get();
    return nullptr;
  }
};

class TLineBreakTestTag : public THtmlTestTag {
public:
  using THtmlTestTag::THtmlTestTag;
  bool GetCanAppendToTagStack() const override { return false; }
  void FunctionalTagProcess() override {
    Importer().AppendText(u"\u000B");
    static_cast<TdxHtmlImporter&>(Importer()).SetIsEmptyLine(true);
  }
};

class TMetaTestTag : public THtmlTestTag {
public:
  using THtmlTestTag::THtmlTestTag;
  void FunctionalTagProcess() override {
    const TdxAttribute* charset = FindAttribute(u"CHARSET");
    if (!charset) return;
    const std::string name(charset->Value().begin(), charset->Value().end());
    if (const TdxEncoding* encoding = TdxEncoding::GetEncoding(name))
      static_cast<TdxHtmlImporter&>(Importer()).SetCodePage(encoding->CodePage());
  }
};

// An anchor with a bookmark for "name" and a hyperlink for "href".
class TAnchorTestTag : public THtmlTestTag {
public:
  using THtmlTestTag::THtmlTestTag;
  // The reader closes an anchor left open at the end with index -1.
  void BeforeDeleteTagFromStack(int32_t AIndex) override {
    THtmlTestTag::BeforeDeleteTagFromStack(AIndex);
    if (AIndex < 0) Close();
  }
  void FunctionalTagProcess() override {
    auto& importer = static_cast<TdxHtmlImporter&>(Importer());
    if (GetTag()->GetElementType() != TdxHtmlElementType::OpenTag) return Close();
    if (const TdxAttribute* name = FindAttribute(u"NAME")) importer.ProcessBookmarkStart(name->Value());
    if (const TdxAttribute* href = FindAttribute(u"HREF")) {
      TdxHyperlinkInfo info;
      info.SetNavigateUri(href->Value());
      importer.ProcessHyperlinkStart(info);
    }
  }

private:
  void Close() {
    auto& importer = static_cast<TdxHtmlImporter&>(Importer());
    importer.ProcessHyperlinkEnd();
    importer.ProcessBookmarkEnd();
  }
};

// "u" stands for a handler that fails half-way.
class TFailingTestTag : public THtmlTestTag {
public:
  using THtmlTestTag::THtmlTestTag;
  void ApplyTagProperties() override { throw std::runtime_error("broken handler"); }
};

class TTestHtmlImporter : public TdxHtmlImporter {
public:
  using TdxHtmlImporter::TdxHtmlImporter;

protected:
  TdxCreateTagHandler GetTagHandlerConstructor(TdxHtmlTagNameID AID) const override {
    switch (AID) {
      case TdxHtmlTagNameID::Html: return &CreateTagHandler<THtmlTestTag>;
      case TdxHtmlTagNameID::Paragraph: return &CreateTagHandler<TTestParagraphTag>;
      case TdxHtmlTagNameID::Bold: return &CreateTagHandler<TTestBoldTag>;
      case TdxHtmlTagNameID::Italic: return &CreateTagHandler<TTestItalicTag>;
      case TdxHtmlTagNameID::LineBreak: return &CreateTagHandler<TLineBreakTestTag>;
      case TdxHtmlTagNameID::Meta: return &CreateTagHandler<TMetaTestTag>;
      case TdxHtmlTagNameID::Anchor: return &CreateTagHandler<TAnchorTestTag>;
      case TdxHtmlTagNameID::Underline: return &CreateTagHandler<TFailingTestTag>;
      default: return TdxHtmlImporter::GetTagHandlerConstructor(AID);
    }
  }
};

}  // namespace velmo::test
