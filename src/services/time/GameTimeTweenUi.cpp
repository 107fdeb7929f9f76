/*
 * Builds tweens for the parts of an interface: graphics, layout elements, rectangles, scroll
 * views, sliders and labels. Most functions describe one value, as a field or as a pair of read
 * and write functions, pass it to a tween helper and return the handle; the value itself changes
 * later, as the tween plays. Motion round a circle and typed text are more than one value between
 * two ends, so each has a TweenTrack here, whose Begin measures the starting state that Apply then
 * works from. No function here sets a clock, so the tweens stay on the one they are created with.
 * Targets are held by reference and must outlive the writes.
 */
#include "services/time/GameTimeTweenUi.h"

#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "services/time/TweenShapes.h"

namespace services::GameTimeTween {
namespace {

// Makes a three-part property out of a Vec2 getter and setter, so that layout elements and scroll
// views can use the same To, Snapped and axis helpers as positions. Reading fills z with 0 and
// writing drops it.
template <class T>
tween::VectorProperty PairOf(T& target, Vec2 (T::*get)() const, void (T::*set)(Vec2)) {
    // The member pointers are captured by value because both lambdas outlive this call; only the
    // target is captured by reference.
    return {target, [=, &target] { return Vec3((target.*get)(), 0); },
            [=, &target](Vec3 value) { (target.*set)(Vec2(value)); }};
}

tween::VectorProperty ScrollOf(ScrollView& target) {
    return PairOf(target, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
}

/// Moves a rectangle round a centre. Angles run clockwise from the top.
class CircleTrack : public TweenTrack {
public:
    CircleTrack(tween::VectorProperty position, Vec2 center, float endDegrees, bool relativeCenter)
        : _position(std::move(position)), _center(center), _end(endDegrees), _relativeCenter(relativeCenter) {}

    // The order matters: the centre must be final before the arm is measured from it, and the
    // starting angle must be known before a relative end can be added to it. With the rectangle at
    // (10, 0) and the centre at (0, 0), the radius is 10 and the start 90 degrees; an end of 180
    // then leads to (0, -10).
    void Begin(bool relative) override {
        // Until here a relative centre is an offset from the rectangle; from here on it is a
        // position like any other.
        if (_relativeCenter) _center += Vec2(_position.get());
        const Vec2 arm = Vec2(_position.get()) - _center;
        _radius = glm::length(arm);
        // x goes first, against the usual order of atan2, which puts zero at the top and makes
        // angles grow towards positive x. Apply mirrors this with sine for x and cosine for y, so
        // the two must change together. A rectangle that sits on the centre has radius 0 and stays
        // there.
        _start = glm::degrees(std::atan2(arm.x, arm.y));
        if (relative) _end += _start;
    }

    void Apply(float progress) override {
        // Neither angle is wrapped, so an end of 450 from a start of 90 makes one full turn. An
        // ease that overshoots carries on along the circle.
        const float angle = glm::radians(LerpUnclamped(_start, _end, progress));
        // The place is worked out afresh from centre, radius and angle and never from the last
        // position, so rounding in one frame is not carried into the next.
        _position.set({_center + Vec2(std::sin(angle), std::cos(angle)) * _radius, 0});
    }

private:
    tween::VectorProperty _position;
    Vec2 _center;
    // In degrees. For a relative tween it is the amount to turn until Begin adds the start.
    float _end;
    bool _relativeCenter;
    float _start = 0;
    float _radius = 0;
};

// Inserts from the right, so the places still to be visited do not shift. 1234567 gets its
// separators at 4 and then 1, giving 1,234,567. For -123456 the loop stops at 1, the first digit,
// so no separator follows the minus sign.
std::string Grouped(int number, const std::string& separator) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, separator);
    return text;
}

/// UTF-8 characters. With `richText`, a tag goes with the character after it.
std::vector<std::string> Characters(const std::string& text, bool richText) {
    std::vector<std::string> characters;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t to = from;
        while (richText && text[to] == '<' && text.find('>', to) != std::string::npos) to = text.find('>', to) + 1;
        // Steps over the lead byte, then over the continuation bytes, whose top two bits are 10,
        // so a character of several bytes is never split.
        for (++to; to < text.size() && (text[to] & 0xc0) == 0x80;) ++to;
        characters.push_back(text.substr(from, to - from));
        from = to;
    }
    return characters;
}

// The array is indexed by the enumerator, so its order has to match ScrambleMode; a value outside
// it makes at() throw. None yields no characters, which TextTrack takes to mean that the old text
// shows through instead.
std::string ScrambleAlphabet(ScrambleMode mode, const std::string& custom) {
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", lower = "abcdefghijklmnopqrstuvwxyz", digits = "0123456789";
    return std::array{std::string(), upper + lower + digits, upper, lower, digits, custom}.at(static_cast<int>(mode));
}

/// Types the new text over the old one, or over scrambled characters.
class TextTrack : public TweenTrack {
public:
    TextTrack(Label& label, const std::string& end, bool richText, const std::string& alphabet)
        : _label(label), _richText(richText), _end(Characters(end, richText)), _alphabet(Characters(alphabet, false)) {}

    // The old text has to be read before the first Apply, which overwrites the label. The flag for
    // relative tweens has no effect on text.
    void Begin(bool) override { _start = Characters(_label.text, _richText); }

    // Rebuilds the whole label each time. Going from "abcdef" to "XY" without an alphabet,
    // progress 0.5 gives one typed character and a length of 4, so the label reads "Xbcd". With an
    // alphabet the length is that of the new text from the start.
    void Apply(float progress) override {
        // The clamp keeps the index inside _end when an ease overshoots 1 or dips below 0.
        const int typed = RoundToInt(Clamp01(progress) * static_cast<float>(_end.size()));
        const int length =
            RoundToInt(Lerp<float>(_alphabet.empty() ? _start.size() : _end.size(), _end.size(), progress));
        _label.text.clear();
        for (int i = 0; i < std::max(typed, length); ++i) _label.text += i < typed ? _end[i] : Filler(i);
    }

private:
    std::string Filler(int index) const {
        // Drawn again for every place on every Apply, so the characters still to come keep
        // changing. The index must stay below the size, so Range has to leave its upper bound out.
        if (!_alphabet.empty()) return _alphabet[Random::Cosmetic().Range(0, static_cast<int>(_alphabet.size()))];
        // An old character keeps its own place until it is typed over; places beyond the old text
        // add nothing.
        return index < std::ssize(_start) ? _start[index] : "";
    }

    Label& _label;
    bool _richText;
    std::vector<std::string> _start;
    std::vector<std::string> _end;
    std::vector<std::string> _alphabet;
};

}  // namespace

// Groups, and any graphic: an image or a text too

Tween Fade(CanvasGroup& target, float endValue, float duration) {
    return tween::Field(target, target.alpha, endValue, duration);
}

Tween Color(Graphic& target, engine::Color endValue, float duration) {
    return tween::Field(target, target.color, endValue, duration);
}

// Only the alpha is bound, so another tween may drive red, green and blue meanwhile. One that
// drives the whole color would write the same alpha.
Tween Fade(Graphic& target, float endValue, float duration) {
    return tween::Field(target, target.color.a, endValue, duration);
}

Tween BlendableColor(Graphic& target, engine::Color endValue, float duration) {
    return BlendField(target, target.color, endValue, duration);
}

// Images and outlines

Tween FillAmount(Image& target, float endValue, float duration) {
    // Only the end is clamped: 1.5 becomes 1.
    return tween::Field(target, target.fillAmount, Clamp01(endValue), duration);
}

Sequence GradientColor(Image& target, const Gradient& gradient, float duration) {
    return ThroughGradient(target, target.color, gradient, duration);
}

Tween Color(Outline& target, engine::Color endValue, float duration) {
    return tween::Field(target, target.effectColor, endValue, duration);
}

Tween Fade(Outline& target, float endValue, float duration) {
    return tween::Field(target, target.effectColor.a, endValue, duration);
}

// Drives the distance of the effect, not the scale of the object.
Tween Scale(Outline& target, Vec2 endValue, float duration) {
    return tween::Field(target, target.effectDistance, endValue, duration);
}

// Layout elements

Tween FlexibleSize(LayoutElement& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(PairOf(target, &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize), snapping),
              Vec3(endValue, 0), duration);
}

Tween MinSize(LayoutElement& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(PairOf(target, &LayoutElement::MinSize, &LayoutElement::SetMinSize), snapping), Vec3(endValue, 0),
              duration);
}

Tween PreferredSize(LayoutElement& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(PairOf(target, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize), snapping),
              Vec3(endValue, 0), duration);
}

// Rectangles

Tween AnchorPos(RectTransform& target, Vec2 endValue, float duration, bool snapping) {
    // The end has no depth, so z is padded with 0 and the position goes through Flat. AnchorPos3D
    // takes all three parts and leaves Flat out.
    return To(Snapped(Flat(tween::AnchorPosOf(target)), snapping), Vec3(endValue, 0), duration);
}

Tween AnchorPosX(RectTransform& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(tween::AnchorPosOf(target), 0, endValue, duration, snapping);
}

Tween AnchorPosY(RectTransform& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(tween::AnchorPosOf(target), 1, endValue, duration, snapping);
}

Tween AnchorPos3D(RectTransform& target, Vec3 endValue, float duration, bool snapping) {
    return To(Snapped(tween::AnchorPosOf(target), snapping), endValue, duration);
}

// Makes the same call as AnchorPosX, so a change to one belongs in the other; the same holds for
// the y pair.
Tween AnchorPos3DX(RectTransform& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(tween::AnchorPosOf(target), 0, endValue, duration, snapping);
}

Tween AnchorPos3DY(RectTransform& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(tween::AnchorPosOf(target), 1, endValue, duration, snapping);
}

Tween AnchorPos3DZ(RectTransform& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(tween::AnchorPosOf(target), 2, endValue, duration, snapping);
}

Tween AnchorMax(RectTransform& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(tween::AnchorMaxOf(target), snapping), Vec3(endValue, 0), duration);
}

Tween AnchorMin(RectTransform& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(tween::AnchorMinOf(target), snapping), Vec3(endValue, 0), duration);
}

Tween SizeDelta(RectTransform& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(tween::SizeDeltaOf(target), snapping), Vec3(endValue, 0), duration);
}

Tween Pivot(RectTransform& target, Vec2 endValue, float duration) {
    // The qualifier is needed: a plain Pivot would find this very function.
    return tween::Pivot(target, endValue, duration);
}

Tween PivotX(RectTransform& target, float endValue, float duration) {
    return AxisTo(tween::PivotOf(target), 0, endValue, duration);
}

Tween PivotY(RectTransform& target, float endValue, float duration) {
    return AxisTo(tween::PivotOf(target), 1, endValue, duration);
}

Tween PunchAnchorPos(RectTransform& target, Vec2 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return Punch(Snapped(Flat(tween::AnchorPosOf(target)), snapping), Vec3(punch, 0), duration, vibrato, elasticity);
}

Tween ShakeAnchorPos(RectTransform& target, float duration, Strength strength, const Shaking& shaking) {
    return ShakeOf(Flat(tween::AnchorPosOf(target)), duration, strength, shaking);
}

Sequence JumpAnchorPos(RectTransform& target, Vec2 endValue, float jumpPower, int numJumps, float duration,
                       bool snapping) {
    return tween::Jump(Snapped(Flat(tween::AnchorPosOf(target)), snapping), Vec3(endValue, 0), jumpPower, numJumps,
                       duration);
}

Tween ShapeCircle(RectTransform& target, Vec2 center, float endValueDegrees, float duration, bool relativeCenter,
                  bool snapping) {
    const tween::VectorProperty position = Snapped(Flat(tween::AnchorPosOf(target)), snapping);
    // The position is copied into the track, not moved, because its owner is read in the same call
    // and arguments are evaluated in no fixed order.
    return tween::Start(position.owner,
                        std::make_unique<CircleTrack>(position, center, endValueDegrees, relativeCenter), duration);
}

// Scroll views and sliders

Tween NormalizedPos(ScrollView& target, Vec2 endValue, float duration, bool snapping) {
    return To(Snapped(ScrollOf(target), snapping), Vec3(endValue, 0), duration);
}

Tween HorizontalNormalizedPos(ScrollView& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(ScrollOf(target), 0, endValue, duration, snapping);
}

Tween VerticalNormalizedPos(ScrollView& target, float endValue, float duration, bool snapping) {
    return SnappedAxisTo(ScrollOf(target), 1, endValue, duration, snapping);
}

Tween Value(Slider& target, float endValue, float duration, bool snapping) {
    return tween::To<float>(
        target, [&target] { return target.Value(); },
        [=, &target](float value) { target.SetValue(snapping ? std::round(value) : value); }, endValue, duration);
}

// Texts

Tween Counter(Label& target, int fromValue, int endValue, float duration, bool addThousandsSeparator,
              const NumberCulture& culture) {
    // Settled once, so the lambda keeps just this string and needs nothing from the culture, which
    // may be a temporary.
    const std::string separator = addThousandsSeparator ? culture.thousandsSeparator : "";
    // The tween runs over progress from 0 to 1, since the label holds text and no number to start
    // from.
    return tween::Float(target, 0, 1, duration, [=, &target](float progress) {
        // A double holds every int exactly, where a float starts to miss whole numbers above
        // 16777216.
        const double value = LerpUnclamped<double>(fromValue, endValue, progress);
        target.text = Grouped(static_cast<int>(std::lround(value)), separator);
    });
}

Tween Text(Label& target, const std::string& endValue, float duration, bool richTextEnabled, ScrambleMode scrambleMode,
           const std::string& scrambleChars) {
    const std::string alphabet = ScrambleAlphabet(scrambleMode, scrambleChars);
    // TextTrack cuts both strings into its own lists in its constructor, so neither has to outlive
    // this call.
    return tween::Start(target, std::make_unique<TextTrack>(target, endValue, richTextEnabled, alphabet), duration);
}

}  // namespace services::GameTimeTween
