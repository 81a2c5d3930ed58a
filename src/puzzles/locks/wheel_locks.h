#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "puzzles/lock_base.h"

namespace lantern {

class Text;

// A row of wheels, one for each trigger, that taps step round their positions. The kinds differ in how a position
// looks.
class WheelLock : public LockBase {
public:
    static void Describe(Schema<WheelLock>& schema);

    void Init(const std::vector<std::string>& parameters) override;
    void Btn_TriggerClick(int index) override;

protected:
    virtual int PositionCount(int /*wheel*/) const { return m_MaxKey; }
    // Shows m_MyKey[wheel], which is so many steps on from what it showed. Gives the tween, if that takes one.
    virtual Tween ShowPosition(int wheel, int steps) = 0;
    // The last move has put every wheel right.
    virtual void OnAnswerMet(const Tween& /*lastMove*/) { LockOpen(); }

    void ShowSolved() override;

    std::vector<int> m_MyKey;
    int m_MaxKey = 10;

private:
    std::vector<int> m_Key;
};

// Each wheel is a text that shows its number.
class LockTextBase : public WheelLock {
public:
    static void Describe(Schema<LockTextBase>& schema);

private:
    Tween ShowPosition(int wheel, int steps) override;

    std::vector<Ref<Text>> m_Texts;
};

// Each wheel is a strip that slides up behind a window, from y = 0.
class LockSliderText : public WheelLock {
public:
    static void Describe(Schema<LockSliderText>& schema);

private:
    Tween ShowPosition(int wheel, int steps) override;
    void OnAnswerMet(const Tween& lastMove) override;

    std::vector<Ref<Node>> m_ContentTrans;
    float m_ItemSpace = 0;  // the height of a position
};

// Strips that open with a clack.
class LockSilderSound : public LockSliderText {
    void OnOpened() override;
    bool HasBanner() const override { return true; }
};

// Each trigger steps through the same sprites. This is the quarry's lock: opening it also saves the tunnel as entered
// and the gear path as solved.
class LockSpriteBase : public WheelLock {
public:
    static void Describe(Schema<LockSpriteBase>& schema);

private:
    int PositionCount(int) const override { return static_cast<int>(m_Sprites.size()); }
    Tween ShowPosition(int wheel, int steps) override;
    void OnOpened() override;
    bool HasBanner() const override { return true; }

    std::vector<SpritePtr> m_Sprites;
};

// The pictures of one wheel.
struct SelfSprite {
    static void Describe(Schema<SelfSprite>& schema);

    std::vector<SpritePtr> m_Sprites;
};

// Each trigger steps through sprites of its own, from the position that the template gives in m_MyKey.
class LockSelfSpriteBase : public WheelLock {
public:
    static void Describe(Schema<LockSelfSpriteBase>& schema);

private:
    void CloseInit() override;
    int PositionCount(int wheel) const override { return static_cast<int>(m_SelfSprites.at(wheel).m_Sprites.size()); }
    Tween ShowPosition(int wheel, int steps) override;

    std::vector<SelfSprite> m_SelfSprites;
};

// Each trigger is a dial that turns clockwise.
class LockRotateBase : public WheelLock {
public:
    static void Describe(Schema<LockRotateBase>& schema);

protected:
    Tween ShowPosition(int wheel, int steps) override;
};

// Dials that grind as they turn, and light their lamps before they open.
class M5Rotate : public LockRotateBase {
public:
    static void Describe(Schema<M5Rotate>& schema);

    void Btn_TriggerClick(int index) override;

private:
    void OnAnswerMet(const Tween& lastMove) override;
    void ShowSolved() override;
    bool HasBanner() const override { return true; }

    Images LightImage;
};

// Each wheel is a slider that moves on a notch at a time, and from the last back to the first.
class LockMoveBase : public WheelLock {
public:
    static void Describe(Schema<LockMoveBase>& schema);

    void Init(const std::vector<std::string>& parameters) override;

private:
    Tween ShowPosition(int wheel, int steps) override;

    std::vector<Ref<Node>> m_MoveTrans;
    Vec2 m_Distance{0};             // from one notch to the next
    std::vector<Vec2> m_RegionPos;  // of each slider's first notch
};

}  // namespace lantern
