#pragma once

// The destinations of the WordprocessingML reader: one object per open element, chosen
// by the element's local name from the handler table of the destination around it.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxXmlReader;
class TdxWordProcessingMLBaseImporter;
class TdxImportRangePermissionInfo;
class TdxDocumentModel;
class TdxPieceTable;
class TdxDocumentModelUnitConverter;
class TdxBorderInfo;

class TdxDestination;
// A destination lives while the stack or a handler holds it: the same object may stand
// on the stack several times (a parent entered again through mc:Choice or mc:Fallback).
using TdxDestinationPtr = std::shared_ptr<TdxDestination>;

using TdxElementHandler = TdxDestinationPtr (*)(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader& AReader);

// The handler that makes a destination of that class.
template <typename TDestination>
TdxDestinationPtr CreateDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter);
}

// Local name to handler, case-sensitive. Each reader class builds its table once.
class TdxElementHandlerTable {
public:
  TdxElementHandlerTable() = default;
  TdxElementHandlerTable(std::initializer_list<std::pair<const std::string, TdxElementHandler>> AHandlers)
      : FHandlers(AHandlers) {}

  void Add(std::string AName, TdxElementHandler AHandler) { FHandlers[std::move(AName)] = AHandler; }
  TdxElementHandler Find(std::string_view AName) const;
  // The table of the leaf destinations: every child is skipped.
  static const TdxElementHandlerTable& Empty();

private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view AValue) const { return std::hash<std::string_view>()(AValue); }
  };
  std::unordered_map<std::string, TdxElementHandler, THash, std::equal_to<>> FHandlers;
};

class TdxDestination : public std::enable_shared_from_this<TdxDestination> {
public:
  explicit TdxDestination(TdxWordProcessingMLBaseImporter& AImporter) : FImporter(&AImporter) {}
  TdxDestination(const TdxDestination&) = delete;
  TdxDestination& operator=(const TdxDestination&) = delete;
  virtual ~TdxDestination() = default;

  TdxWordProcessingMLBaseImporter& GetImporter() const { return *FImporter; }

  // The destination for the element under the reader, or none to skip it with its subtree.
  virtual TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) = 0;
  // Dispatches one node; false only after a skip, when the reader already stands on the
  // next node.
  virtual bool ProcessCore(TdxXmlReader& AReader);
  // The destination that receives text and answers handlers: itself, or for a
  // transparent one the destination below it.
  virtual TdxDestinationPtr Peek() { return shared_from_this(); }
  virtual bool ShouldProcessWhitespaces(TdxXmlReader&) { return false; }
  virtual void ProcessElementOpen(TdxXmlReader& AReader) = 0;
  virtual bool ProcessText(TdxXmlReader& AReader) = 0;
  virtual void ProcessElementClose(TdxXmlReader& AReader) = 0;

  void Process(TdxXmlReader& AReader);
  // How many times the destination stands on the stack.
  int32_t RefCount() const { return FRefCount; }

private:
  friend class TdxDestinationStack;

  TdxWordProcessingMLBaseImporter* FImporter;
  int32_t FRefCount = 0;
};

class TdxElementDestination : public TdxDestination {
public:
  using TdxDestination::TdxDestination;

  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override;
  void ProcessElementOpen(TdxXmlReader&) override {}
  bool ProcessText(TdxXmlReader&) override { return true; }
  void ProcessElementClose(TdxXmlReader&) override {}

  virtual const TdxElementHandlerTable& GetElementHandlerTable() const = 0;
  // Whether a markup-compatibility Choice that requires this namespace is read here.
  virtual bool IsChoiceNamespaceSupported(std::string_view /*ARequiresNamespaceUri*/) const { return false; }

  TdxDocumentModel& GetDocumentModel() const;
  TdxPieceTable& GetPieceTable() const;
  const TdxDocumentModelUnitConverter& GetUnitConverter() const;
};

class TdxLeafElementDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override { return TdxElementHandlerTable::Empty(); }
};

// Swallows an element and its subtree.
class TdxEmptyDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
};

// Passes its children to the destination open below it.
class TdxTransparentDestination : public TdxDestination {
public:
  explicit TdxTransparentDestination(TdxWordProcessingMLBaseImporter& AImporter);

  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override;
  TdxDestinationPtr Peek() override { return FDestination; }
  void ProcessElementOpen(TdxXmlReader&) override {}
  bool ProcessText(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader&) override {}

private:
  TdxDestinationPtr FDestination;
};

// w:sdt: the tag's content is read as if it stood in the enclosing element.
class TdxStructuredDocumentDestination : public TdxTransparentDestination {
public:
  using TdxTransparentDestination::TdxTransparentDestination;
  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override;
};

// w:sdtContent
class TdxStructuredDocumentContentDestination : public TdxTransparentDestination {
public:
  using TdxTransparentDestination::TdxTransparentDestination;
  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override;
};

// w:customXml
class TdxCustomXmlDestination : public TdxTransparentDestination {
public:
  using TdxTransparentDestination::TdxTransparentDestination;
};

// w:ins, w:moveTo: text of a tracked insertion or move reads as ordinary text, so that
// no save loses it. Deletions (w:del, w:moveFrom) are left out.
class TdxInsertedContentDestination : public TdxTransparentDestination {
public:
  using TdxTransparentDestination::TdxTransparentDestination;
};

// mc:AlternateContent: the first supported Choice, else the Fallback, read in the parent.
class TdxAlternateContentDestination : public TdxElementDestination {
public:
  TdxAlternateContentDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                 std::shared_ptr<TdxElementDestination> AParentDestination)
      : TdxElementDestination(AImporter), FParentDestination(std::move(AParentDestination)) {}

  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override;
  // Never consulted: the children are dispatched by ProcessCurrentElement alone.
  const TdxElementHandlerTable& GetElementHandlerTable() const override;

private:
  bool IsChoiceSupported(TdxXmlReader& AReader) const;

  std::shared_ptr<TdxElementDestination> FParentDestination;
  bool FHasProcessedChoice = false;
};

// w:permStart and w:permEnd.
class TdxRangePermissionElementDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  virtual void AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) = 0;
  int32_t CurrentLogPosition() const;
};

class TdxRangePermissionStartElementDestination : public TdxRangePermissionElementDestination {
public:
  using TdxRangePermissionElementDestination::TdxRangePermissionElementDestination;

protected:
  void AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) override;
};

class TdxRangePermissionEndElementDestination : public TdxRangePermissionElementDestination {
public:
  using TdxRangePermissionElementDestination::TdxRangePermissionElementDestination;

protected:
  void AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) override;
};

// A border element of paragraphs and tables: style, colour, width, offset, frame and shadow.
class TdxBorderDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;

protected:
  // The style names are the writer's border table; an unknown one reads as no border.
  void ReadBorder(TdxXmlReader& AReader, TdxBorderInfo& ABorder);
};

// The open destinations; a destination entered again (a parent re-entered through
// mc:Choice) is counted, so that it opens and closes only once.
class TdxDestinationStack {
public:
  void Push(TdxDestinationPtr ADestination) {
    ++ADestination->FRefCount;
    FItems.push_back(std::move(ADestination));
  }
  TdxDestinationPtr Pop();
  const TdxDestinationPtr& Top() const { return FItems.back(); }
  // The destination of class T nearest the top; none when no open one is.
  template <class T>
  T* FindTopmost() const {
    for (auto item = FItems.rbegin(); item != FItems.rend(); ++item)
      if (T* found = dynamic_cast<T*>(item->get())) return found;
    return nullptr;
  }
  size_t Count() const { return FItems.size(); }
  bool Empty() const { return FItems.empty(); }
  void Clear() {
    while (!Empty()) Pop();
  }

private:
  std::vector<TdxDestinationPtr> FItems;
};
