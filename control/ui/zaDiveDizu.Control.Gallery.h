#pragma once

// A small gallery model for the ribbon's galleries: groups of items with a caption, a
// description, an image (by name or as a glyph) and the value the gallery hands back;
// and the notice of a change of the user-interface language.

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <QImage>
#include <QObject>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class TdxCustomGalleryItem {
public:
  TdxString Caption;
  TdxString Description;
  TdxString ImageName;
  QImage Glyph;
  int32_t GlyphSourceDpi = 96;
  int32_t Tag = 0;
  // What a click on the item hands to the action.
  QVariant ActionIndex;
};

// Found by its object name in the owner chain of an action.
class TdxCustomGalleryGroup : public QObject {
public:
  explicit TdxCustomGalleryGroup(QObject* AOwner = nullptr) : QObject(AOwner) {}

  TdxCustomGalleryItem& AddItem();
  void DeleteItem(int32_t AIndex);
  int32_t ItemCount() const { return static_cast<int32_t>(FItems.size()); }
  TdxCustomGalleryItem& Item(int32_t AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
  // The first item of that value; none when there is none.
  TdxCustomGalleryItem* FindItem(const QVariant& AActionIndex) const;

  // The item collection's update bracket; EndUpdate counts the rebuilds a view would show.
  void BeginUpdate() { ++FLockCount; }
  void EndUpdate();
  int32_t ItemsChangeCount() const { return FItemsChangeCount; }

private:
  std::vector<std::unique_ptr<TdxCustomGalleryItem>> FItems;
  int32_t FLockCount = 0;
  int32_t FItemsChangeCount = 0;
};

class TdxCustomGalleryGroups : public QObject {
public:
  using QObject::QObject;
  // A new group owned by the collection.
  TdxCustomGalleryGroup* Add() { return new TdxCustomGalleryGroup(this); }
  std::vector<TdxCustomGalleryGroup*> Groups() const;
};

// What a gallery asks an action to fill.
class IdxActionGalleryInfo {
public:
  virtual ~IdxActionGalleryInfo() = default;
  // None when the gallery keeps no groups of this kind.
  virtual TdxCustomGalleryGroups* GetGroups() = 0;
  virtual void AddItem(const QVariant& AValue, const TdxString& ACaption, const TdxString& ADescription,
                       const TdxString& AImageName) = 0;
};

// Adds the items to the last group of its collection, or keeps them itself without groups.
class TdxActionGalleryInfo final : public IdxActionGalleryInfo {
public:
  explicit TdxActionGalleryInfo(TdxCustomGalleryGroups* AGroups = nullptr) : FGroups(AGroups) {}
  TdxCustomGalleryGroups* GetGroups() override { return FGroups; }
  void AddItem(const QVariant& AValue, const TdxString& ACaption, const TdxString& ADescription,
               const TdxString& AImageName) override;
  // The items given while there was no group.
  const std::vector<TdxCustomGalleryItem>& LooseItems() const { return FLooseItems; }

private:
  TdxCustomGalleryGroups* FGroups;
  std::vector<TdxCustomGalleryItem> FLooseItems;
};

// Told when the user-interface language changed, after the texts were replaced.
class IdxLocalizerListener {
public:
  virtual ~IdxLocalizerListener() = default;
  virtual void TranslationChanged() = 0;
};

class TdxLocalizerListeners {
public:
  static void Add(IdxLocalizerListener* AListener);
  static void Remove(IdxLocalizerListener* AListener);
  // The program calls it once it has switched the language.
  static void NotifyTranslationChanged();
};
