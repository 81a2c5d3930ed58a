/*
 * Plays a paragraph of dialogue as a queue of line ids, typed out one at a time between two
 * speaker slots. StartChat resets the window through Abandon, looks up the ids and calls Resume,
 * which opens the window and starts Begin; a frame later the first line appears. From then on
 * Btn_ContentClick completes the typing, shows the next line or calls Finish. m_TextsId and
 * m_NowIndex hold the progress, so a closed window can take up its paragraph again until Abandon
 * clears them.
 */
#include "shell/windows/chat.h"

#include "core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/characters.h"
#include "engine/ui/graphic_tweens.h"
#include "shell/game_assets.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/guide.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"

namespace lantern {

namespace {

// The speaker id that takes slot 1; any other id, 0 and below included, takes slot 0.
constexpr int kRightSpeaker = 3001;
constexpr Color kListenerTint{0.2f, 0.2f, 0.2f, 1};
constexpr Color kUnseen = kWhite.WithAlpha(0);

SpritePtr Portrait(int speaker) {
    return LoadSprite(std::to_string(speaker));
}

}  // namespace

Ref<Window_Chat> Chat() {
    return WindowManager::Instance().GetWindow<Window_Chat>();
}

// The follow-up runs even for an unknown paragraph, since StartChat still calls back, but nothing
// is saved then.
void PlayDialogue(const std::string& paragraphId, Action followUp) {
    const auto finished = [followUp = std::move(followUp)](const std::string&) {
        if (followUp) followUp();
    };
    Window_Chat::GetWindow().StartChat(paragraphId, finished, true);
}

void Window_Chat::Describe(Schema<Window_Chat>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_MaskImage", &Window_Chat::m_MaskImage)
        .Field("m_ChImages", &Window_Chat::m_ChImages)
        .Field("m_ChNameTexts", &Window_Chat::m_ChNameTexts)
        .Field("m_ContentText", &Window_Chat::m_ContentText)
        .Field("m_CursorTrans", &Window_Chat::m_CursorTrans)
        .Field("m_ChNameBgTrans", &Window_Chat::m_ChNameBgTrans)
        .Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed)
        .Field("Dust", &Window_Chat::Dust)
        .Method("Btn_ContentClick", &Window_Chat::Btn_ContentClick);
}

Window_Chat& Window_Chat::GetWindow() {
    return *WindowManager::Instance().OpenWindow<Window_Chat>();
}

void Window_Chat::Init(WindowName name) {
    WindowBase::Init(name);
    m_CursorTweener =
        TweenAnchoredY(*m_CursorTrans, -50, 0.5f).SetEase(Ease::Linear).SetLoops(kLoopForever, LoopType::Yoyo).Pause();
    UIRoot::Instance().KeepFullScreenSize(m_MaskImage->GetNode());
    m_DefaultMaskSprite = m_MaskImage->GetSprite();
    // Abandon gives the backdrops these heights, so they are read before it runs; otherwise the
    // backdrops would collapse to zero.
    for (std::size_t slot = 0; slot < m_NameBgHeights.size(); ++slot) {
        m_NameBgHeights[slot] = m_ChNameBgTrans[slot]->GetNode().SizeDelta().y;
    }
    Abandon();
}

Window_Chat* Window_Chat::StartChat(const std::string& paragraphId, FinishedCallBack finishedCallBack, bool isSave) {
    Guide::Instance().HideFinger();
    Log::i("=====对话ID=====:" + paragraphId);
    Abandon();

    m_TextsId = GameDataManager::ChatParagraph(paragraphId);
    if (m_TextsId.empty()) {
        Log::e("=====没有对话ID=====:" + paragraphId);
        Close();  // first, as the callback may start another paragraph
        if (finishedCallBack) finishedCallBack(paragraphId);
        return nullptr;
    }

    for (const std::string& lineId : m_TextsId) {
        if (const int speaker = GameDataManager::ChatMan(lineId); speaker > 0) Sprite::Prefetch(Portrait(speaker));
    }
    m_FinishedCallBack = std::move(finishedCallBack);
    m_ParagraphId = paragraphId;
    m_IsSave = isSave;
    m_MaskImage->SetSprite(m_DefaultMaskSprite);
    m_MaskImage->SetColor(kBlack.WithAlpha(0.4f));
    Resume();
    return this;
}

void Window_Chat::StartChat(const std::string& addStr, const std::string& paragraphId) {
    // The prefix is set afterwards, as the reset inside StartChat clears it. It still reaches the
    // first line because Begin waits a frame.
    if (StartChat(paragraphId, nullptr, true)) m_FirstAddStr = addStr;
}

// The earlier callback runs first. Call this after StartChat, whose reset would drop whatever was
// added before.
Window_Chat& Window_Chat::SetFinishCallBack(FinishedCallBack callback) {
    m_FinishedCallBack = [first = std::move(m_FinishedCallBack), second = std::move(callback)](const std::string& id) {
        if (first) first(id);
        if (second) second(id);
    };
    return *this;
}

void Window_Chat::Resume() {
    if (m_TextsId.empty()) return;
    Open();
    // Beginning again would call SetContentText and skip a line, so a paragraph that has begun is
    // just reopened where it stood.
    if (!m_IsBegin) StartRoutine(Begin());
}

Routine Window_Chat::Begin() {
    m_CursorTweener.Play();
    co_await NextFrame();
    SetContentText();
    m_IsBegin = true;
}

void Window_Chat::SetContentText() {
    const LanguageManager& language = LanguageManager::Instance();
    // The index moves on at once and so equals the number of lines shown: with three lines it is 3
    // during the last, and the click after the typing finishes.
    const std::string& lineId = m_TextsId.at(m_NowIndex++);
    const int speaker = GameDataManager::ChatMan(lineId);
    std::string name;
    if (speaker > 0) {
        Log::i("=====对话子ID=====:" + std::to_string(speaker));
        name = language.GetText(std::to_string(speaker));
    }

    const std::size_t slot = speaker == kRightSpeaker ? 1 : 0;
    const std::size_t other = 1 - slot;
    // An unchanged name keeps its portrait and backdrop. After a reset both names are empty, so a
    // first line without a speaker loads no sprite and its slot stays transparent.
    if (m_ChNameTexts[slot]->GetText() != name) ShowSpeaker(slot, speaker, name);
    if (m_ChImages[other]->GetSprite()) TintSpeaker(other, kListenerTint);
    TintSpeaker(slot, m_ChImages[slot]->GetSprite() ? kWhite : kUnseen);

    // Wen is dusty from the crash on.
    if (speaker == kRightSpeaker && GameDataManager::GetOpreationData("CarMove")) {
        ShowDust();
        if (m_ChImages[other]->GetSprite()) Dust->SetColor(kListenerTint);
        if (!m_ChImages[slot]->GetSprite()) Dust->SetColor(kUnseen);
    }

    const std::string line = m_FirstAddStr + language.GetText(lineId);
    m_ContentText->SetText("");
    m_IsTypeWord = true;
    // The time grows with the length, prefix included: a count of 20 at the default speed of 0.05
    // takes one second.
    m_Typing = TweenText(*m_ContentText, line, m_PerWordSpeed * static_cast<float>(CountCharacters(line)))
                   .OnComplete(*this, [this] { m_IsTypeWord = false; });
}

void Window_Chat::ShowSpeaker(std::size_t slot, int speaker, const std::string& name) {
    m_ChNameTexts[slot]->SetText(name);
    m_ChImages[slot]->SetSprite(name.empty() ? LoadSprite("Mask_a") : Portrait(speaker));
    m_ChImages[slot]->SetNativeSize();

    Node& backdrop = m_ChNameBgTrans[slot]->GetNode();
    KillTweens(backdrop);
    if (name.empty()) return backdrop.SetSizeDelta(Vec2(0));
    // The width is measured from the new name, hence SetText above: a preferred width of 100 gives
    // 160. The height is the stored one, as an unnamed speaker may have set the current one to
    // zero.
    TweenSizeDelta(backdrop, {m_ChNameTexts[slot]->PreferredWidth() + 60, m_NameBgHeights[slot]}, 0.25f);
}

void Window_Chat::TintSpeaker(std::size_t slot, Color color) {
    m_ChImages[slot]->SetColor(color);
    m_ChNameTexts[slot]->SetColor(color);
    m_ChNameBgTrans[slot]->SetColor(color);
}

void Window_Chat::Btn_ContentClick() {
    SoundManager::Instance().PlayButtonEffect();
    if (!m_IsBegin) return;
    if (m_IsTypeWord) return m_Typing.Complete();
    if (m_NowIndex < m_TextsId.size()) return SetContentText();
    Finish();
}

void Window_Chat::Finish() {
    // Id and callback are taken out before the reset. The callback goes last because it may start
    // another paragraph, which Abandon and Close would otherwise end, and the local id survives
    // that change of m_ParagraphId.
    const std::string paragraphId = m_ParagraphId;
    const FinishedCallBack finished = std::move(m_FinishedCallBack);
    if (m_IsSave) GameDataManager::SaveOperationData(paragraphId);
    Abandon();
    Close();
    if (finished) finished(paragraphId);
}

// Drops the paragraph without saving it or running its callback, and doesn't close the window.
// Routines stop first, since a pending Begin would otherwise read from the emptied list.
void Window_Chat::Abandon() {
    StopAllRoutines();
    m_Typing.Kill();
    m_CursorTweener.Pause();
    m_TextsId.clear();
    m_FirstAddStr.clear();
    m_FinishedCallBack = nullptr;
    m_NowIndex = 0;
    m_IsBegin = m_IsTypeWord = false;

    m_ContentText->SetText("");
    for (std::size_t slot = 0; slot < m_ChImages.size(); ++slot) {
        m_ChImages[slot]->SetSprite(nullptr);
        m_ChNameTexts[slot]->SetText("");
        TintSpeaker(slot, kUnseen);
        Node& backdrop = m_ChNameBgTrans[slot]->GetNode();
        KillTweens(backdrop);
        backdrop.SetSizeDelta({0, m_NameBgHeights[slot]});
    }
    HideDust();
}

void Window_Chat::ShowDust() {
    Extension::Visiable(*Dust);
}

void Window_Chat::HideDust() {
    Extension::InVisiable(*Dust);
}

// Abandon doesn't undo this, so a disabled slot stays disabled in later paragraphs until it is
// enabled again.
void Window_Chat::SetLeftSpeakerEnabled(bool enabled) {
    m_ChImages[0]->SetEnabled(enabled);
    m_ChNameTexts[0]->SetEnabled(enabled);
    m_ChNameBgTrans[0]->SetEnabled(enabled);
}

}  // namespace lantern
