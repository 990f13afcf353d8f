#pragma once

#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.MulticastEvent.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class TdxGraphics;
class TdxQtFaceCache;
class TdxVCLControl;

enum class TcxControlBorderStyle : uint8_t { cxcbsNone = 0, cxcbsDefault = 1 };
enum class TcxControlActivateType : uint8_t { atOther = 0, atByMouse = 1, atByMouseNonClientArea = 2 };
// The keys a control keeps for itself instead of leaving them to its window's navigation.
enum class TcxKey : uint8_t { kAll = 0, kArrows = 1, kChars = 2, kTab = 3 };
using TcxKeys = TdxEnumSet<TcxKey, 4>;

// What a control's key wishes add up to: the codes of the keys it wants.
enum TdxDialogCode : uint32_t {
  DLGC_WANTARROWS = 0x01,
  DLGC_WANTTAB = 0x02,
  DLGC_WANTALLKEYS = 0x04,
  DLGC_WANTCHARS = 0x80,
};

// An object that holds the control's mouse capture; told when it loses it.
class IdxMouseCaptureObject {
public:
  virtual ~IdxMouseCaptureObject() = default;
  virtual void DoCancelMode() = 0;
};

// Told after the control's font changed.
class IdxFontListener {
public:
  virtual ~IdxFontListener() = default;
  virtual void Changed(TdxVCLControl* ASender) = 0;
};

// The control's look and feel: a one-pixel frame in the desktop's border grey.
class TdxLookAndFeelPainter {
public:
  static constexpr uint32_t BorderColor = 0xFF828790;

  int32_t BorderSize() const { return 1; }
  void DrawBorder(TdxGraphics& AGraphics, const TdxRect& ABounds) const;
};

// The window control the editing control and the rulers derive from: its own
// border and client geometry, a paint that hands descendants the engine's graphics,
// the keys it keeps from the window's navigation, focus on click, the mouse capture
// object and the popup menu.
//
// The window's life is bracketed by InitializeControl (first shown) and
// FinalizeControl. A destructor runs after its descendants' parts are gone, so the
// most derived class calls DestroyControl() first in its destructor; the base calls
// it too, for classes that add no finalization.
class TdxVCLControl : public QWidget {
public:
  explicit TdxVCLControl(QWidget* AParent = nullptr);
  ~TdxVCLControl() override;

  TcxControlBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TcxControlBorderStyle AValue);
  TcxKeys GetKeys() const { return FKeys; }
  void SetKeys(TcxKeys AValue) { FKeys = AValue; }
  bool GetFocusOnClick() const { return FFocusOnClick; }
  void SetFocusOnClick(bool AValue) { FFocusOnClick = AValue; }
  TcxControlActivateType GetActivateType() const { return FActivateType; }
  // Takes the focus as asked for by the program, not by the mouse.
  void SetFocus();

  // The popup menu; anything that is not a menu counts as none, and a freed menu
  // is gone from here at once.
  QMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QObject* AComponent);
  bool GetIsPopupMenuShown() const { return FIsPopupMenuShown; }

  IdxMouseCaptureObject* GetMouseCaptureObject() const { return FMouseCaptureObject; }
  void SetMouseCaptureObject(IdxMouseCaptureObject* AValue);
  bool GetMouseButtonPressed() const { return FMouseButtonPressed; }
  virtual void CancelMouseOperations();

  void AddFontListener(IdxFontListener* AListener);
  void RemoveFontListener(IdxFontListener* AListener);
  TdxNotifyEvent& OnFocusChanged() { return FOnFocusChanged; }

  // Geometry, in the control's own pixels.
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  virtual TdxRect GetBounds() const;
  virtual TdxRect GetClientBounds() const;
  virtual int32_t GetBorderSize() const;
  virtual TdxRect GetClientOffsets() const { return {}; }
  virtual TdxRect GetSizeGripBounds() const { return {}; }
  TdxPoint GetMouseCursorClientPos() const;

  // The sum of the codes of the wanted keys; Tab only while Ctrl is up, so that
  // Ctrl+Tab still moves the focus.
  uint32_t GetDialogCode(Qt::KeyboardModifiers AModifiers) const;

  void InvalidateRect(const TdxRect& ARect, bool AEraseBackground);
  void InvalidateRgn(const QRegion& ARegion, bool AEraseBackground);
  void InvalidateWithChildren();
  void UpdateWithChildren();
  void InvalidateControl();

  bool GetIsDestroying() const { return FIsDestroying; }
  QWidget* GetControl() { return this; }
  virtual bool GetIsFocused() const { return hasFocus(); }
  // Within the desktop's drag distance of the last mouse-down point.
  bool IsMouseInPressedArea(int32_t AX, int32_t AY) const;
  // 96 / the screen's resolution.
  float GetScaleFactor() const { return FInternalScaleFactor; }
  // (ANumerator × 96) / (ADenominator × the screen's resolution); a scale that is not positive is ignored.
  void ScaleFactorChanged(int32_t ANumerator, int32_t ADenominator);
  const TdxLookAndFeelPainter& GetLookAndFeelPainter() const { return FLookAndFeelPainter; }

  virtual bool CanFocusOnClick() const;
  virtual bool CanFocusOnClick(int32_t AX, int32_t AY) const;
  virtual bool FocusWhenChildIsClicked() const { return CanFocusOnClick(); }
  virtual bool CanFocusEx() const;
  virtual bool IsScrollBarsArea(const TdxPoint& APoint) const;
  virtual bool IsScrollBarsCapture() const { return false; }
  virtual bool IsSizeGripArea(const TdxPoint& APoint) const;
  // A zoom gesture counts as handled.
  virtual void Zoom(int32_t ADelta, bool& AHandled);

protected:
  // Ends the window's life for the hooks: FinalizeControl once, and from then on
  // GetIsDestroying.
  void DestroyControl();
  // Set only while DoPaint runs.
  TdxGraphics* GetGraphics() const { return FGraphics; }

  virtual void InitializeControl() {}
  virtual void FinalizeControl() {}
  // The border with the default style, then the clip to the client bounds;
  // descendants paint their content after this.
  virtual void DoPaint();
  virtual void DrawBorder();
  virtual void SetPaintRegion();
  virtual bool DoShowPopupMenu(QMenu* AMenu, int32_t AX, int32_t AY);
  virtual bool InternalMouseWheel(Qt::KeyboardModifiers AModifiers, int32_t ADelta, const TdxPoint& APoint);
  virtual bool MayFocus() const { return true; }
  virtual bool NeedRedrawOnResize() const { return false; }
  virtual bool UpdateMousePositionIfControlMoved() const { return true; }
  virtual void FocusEnter() {}
  virtual void FocusLeave() {}
  virtual void FocusChanged() { FOnFocusChanged.Invoke(this); }
  virtual void BoundsChanged() {}
  virtual void EnabledChanged() {}
  virtual void FontChanged();
  virtual void TextChanged() {}
  virtual void VisibleChanged() {}
  virtual void LookAndFeelChanged() {}

  bool event(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void moveEvent(QMoveEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

private:
  // For a key the window's navigation or dialog would take: true when it is done
  // with, false when the control's own key handling gets it.
  bool HandleNavigationKey(QKeyEvent* AEvent);
  void TakeFocusOnClick(QMouseEvent* AEvent);

  TcxControlActivateType FActivateType = TcxControlActivateType::atOther;
  TcxControlBorderStyle FBorderStyle = TcxControlBorderStyle::cxcbsDefault;
  TdxGraphics* FGraphics = nullptr;
  // Kept across paints, so that each glyph is rasterised once.
  std::shared_ptr<TdxQtFaceCache> FFaces;
  bool FFocusOnClick = true;
  std::vector<IdxFontListener*> FFontListenerList;
  bool FIsPopupMenuShown = false;
  float FInternalScaleFactor = 1;
  TcxKeys FKeys;
  TdxLookAndFeelPainter FLookAndFeelPainter;
  bool FMouseButtonPressed = false;
  IdxMouseCaptureObject* FMouseCaptureObject = nullptr;
  QPoint FMouseDownPos;
  QPointer<QMenu> FPopupMenu;
  TdxNotifyEvent FOnFocusChanged;
  TdxRect FBounds;
  bool FWindowInitialized = false;
  bool FIsDestroying = false;
};
