#include "control/ui/zaDiveDizu.Control.HintHelper.h"

#include "control/ui/zaDiveDizu.Control.Core.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t HighDpi = 144;
// The pointer size X uses when nothing else is configured.
constexpr int32_t DefaultCursorSize = 24;

QString ToQString(const TdxString& AText) {
  return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size()));
}

int32_t MulDiv(int32_t ANumber, int32_t ANumerator, int32_t ADenominator) {
  return static_cast<int32_t>(std::lround(static_cast<double>(ANumber) * ANumerator / ADenominator));
}

int32_t CursorSize() {
  const char* configured = std::getenv("XCURSOR_SIZE");
  const int32_t size = configured ? std::atoi(configured) : 0;
  return size > 0 ? size : DefaultCursorSize;
}

}  // namespace

// ---- the platform part: timing and the window ----

TcxCustomHintHelper::TcxCustomHintHelper() : FShowTimer(CreateTimer()), FHideTimer(CreateTimer()) {
  FShowTimer->SetSingleShot(true);
  FShowTimer->SetInterval(HintPause);
  FShowTimer->SetOnTimer([this] { ShowHint(); });
  FHideTimer->SetSingleShot(true);
  FHideTimer->SetInterval(HintHidePause);
  FHideTimer->SetOnTimer([this] { CancelHint(); });
}

TcxCustomHintHelper::~TcxCustomHintHelper() { delete FWindow.data(); }

void TcxCustomHintHelper::ActivateHint(const TcxHintableObjectRef& ATarget) {
  CancelHint();
  FShowing = ATarget;
  if (ATarget->ImmediateShowHint())
    ShowHint();
  else
    FShowTimer->Start();
}

void TcxCustomHintHelper::CancelHint() {
  FShowTimer->Stop();
  FHideTimer->Stop();
  FShowing.reset();
  if (FWindow) FWindow->hide();
}

// Nothing when the mouse left what the hint is about before the delay ran out.
void TcxCustomHintHelper::ShowHint() {
  if (!FShowing) return;
  QWidget* control = GetHintWinControl();
  const std::optional<TdxPoint> mouse = GetMousePos();
  if (mouse) {
    const QPoint client = control->mapFromGlobal(QPoint(mouse->X, mouse->Y));
    if (!PtInCaller(TdxPoint{client.x(), client.y()})) {
      CancelHint();
      return;
    }
  }
  if (!FWindow) {
    FWindow = new QLabel(nullptr, Qt::ToolTip);
    FWindow->setMargin(2);
  }
  FWindow->setText(ToQString(FShowing->GetHintText()));
  FWindow->setWordWrap(false);
  const TdxRect rect = CalculateHintWindowRect(*FShowing);
  FWindow->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Bottom - rect.Top);
  FWindow->show();
  if (FShowing->UseHintHidePause()) FHideTimer->Start();
}

TdxRect TcxCustomHintHelper::CalculateHintWindowRect(IcxHintableObject2& ATarget) {
  const QString text = ToQString(ATarget.GetHintText());
  const TdxRect textBounds = ATarget.GetHintTextBounds();
  const QRect measured = QFontMetrics(FWindow->font()).boundingRect(QRect(0, 0, textBounds.Width(), 0),
                                                                    Qt::AlignLeft | Qt::TextExpandTabs, text);
  const int32_t margin = 2 * (FWindow->margin() + FWindow->frameWidth()) + 4;
  const QRect owner = GetOwnerWinControl()->rect();
  const QPoint origin = GetOwnerWinControl()->mapToGlobal(owner.topLeft());
  TdxRect rect = TdxRect::CreateSize(origin.x(), origin.y(), measured.width() + margin, measured.height() + margin);
  CorrectHintWindowRect(rect);
  return rect;
}

void TcxCustomHintHelper::CorrectHintWindowRect(TdxRect& ARect) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->geometry();
  const int32_t width = ARect.Width();
  if (ARect.Right > available.right()) {
    ARect.Left = std::max(available.left(), available.right() - width);
    ARect.Right = ARect.Left + width;
  }
}

// ---- the control's helper ----

void TzaDiveDizuHintHelper::MouseMove(int32_t AX, int32_t AY) {
  const QPoint screen = FControl.mapToGlobal(QPoint(AX, AY));
  FMousePos = TdxPoint{screen.x(), screen.y()};
  SetHintTarget(CalculateToolTipInfo(TdxPoint{AX, AY}));
}

TcxHintableObjectRef TzaDiveDizuHintHelper::CalculateToolTipInfo(const TdxPoint& APoint) {
  TdxInnerDiveDizuControl* innerControl = FControl.InnerControl();
  if (!innerControl) return nullptr;
  auto service = std::static_pointer_cast<IdxToolTipService>(innerControl->GetService(typeid(IdxToolTipService)));
  return service ? service->CalculateToolTipInfo(APoint) : nullptr;
}

// Only a change of the object replaces the hint, so moving within one link keeps its timing.
void TzaDiveDizuHintHelper::SetHintTarget(const TcxHintableObjectRef& ATarget) {
  if (GetHintObject(ATarget) == GetHintObject(FHintTarget)) return;
  FHintTarget = ATarget;
  if (FHintTarget)
    ActivateHint(FHintTarget);
  else
    CancelHint();
}

bool TzaDiveDizuHintHelper::PtInCaller(const TdxPoint& APoint) {
  const TdxRect& client = FControl.GetClientRectangle();
  if (APoint.X < client.Left || APoint.X >= client.Right || APoint.Y < client.Top || APoint.Y >= client.Bottom)
    return false;
  return GetHintObject(CalculateToolTipInfo(APoint)) == GetHintObject(FHintTarget);
}

void TzaDiveDizuHintHelper::CorrectHintWindowRect(TdxRect& ARect) {
  TcxCustomHintHelper::CorrectHintWindowRect(ARect);
  if (!IsHintAtMousePos() || !FMousePos) return;
  const TdxSize pointer = GetPointerSize();
  const int32_t width = ARect.Width();
  const int32_t height = ARect.Bottom - ARect.Top;
  ARect.Top = FMousePos->Y + pointer.cy + 1;
  ARect.Bottom = ARect.Top + height;
  if (FControl.layoutDirection() == Qt::RightToLeft) {
    ARect.Right = FMousePos->X + pointer.cx;
    ARect.Left = ARect.Right - width;
  } else {
    ARect.Left = FMousePos->X;
    ARect.Right = ARect.Left + width;
  }
}

// The cursor image cannot be read here, so the configured pointer size stands in at every
// resolution; scaled like the control.
TdxSize TzaDiveDizuHintHelper::GetPointerSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const auto dpi = static_cast<int32_t>(screen ? std::lround(screen->logicalDotsPerInch()) : 96);
  const int32_t size = dpi >= HighDpi ? MulDiv(CursorSize(), dpi, 96) : CursorSize();
  const auto scaled = static_cast<int32_t>(std::lround(96 * FControl.GetScaleFactor()));
  return TdxSize{MulDiv(size, scaled, dpi), MulDiv(size, scaled, dpi)};
}

QWidget* TzaDiveDizuHintHelper::GetHintWinControl() { return &FControl; }
QWidget* TzaDiveDizuHintHelper::GetOwnerWinControl() { return &FControl; }
TdxRect TzaDiveDizuHintHelper::GetHintControlBounds() { return TdxRect{0, 0, FControl.width(), FControl.height()}; }
