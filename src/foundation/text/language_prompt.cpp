/*
 * Supplies the message and button captions shown when switching the language fails. The texts are
 * compiled in, so they need no translation lookup; TermStore is asked only for the current
 * language's name. When the component is enabled, it picks a row by that name and a column by its
 * Type, then writes the result into the text widget on its own object.
 */
#include "foundation/text/language_prompt.h"

#include "engine/ui/widgets.h"
#include "foundation/text/term_store.h"

namespace Vyperon {
namespace {

// One language's row. The views point at string literals, which last as long as the program, so
// rows can be handed around by reference without owning any text.
struct Prompt {
    std::string_view language;
    // In the order of EType.
    std::array<std::string_view, 3> texts;
};

// clang-format off
constexpr Prompt kPrompts[] = {
    {"English", {"Multi-language switching failed due to device flash memory reading problem, please press [Switch Again] or [Restart Game].",
        "Switch again", "Restart the game"}},
    {"Taiwan", {"因設備快閃記憶體讀取問題,多國語言切換失敗,請按下 [再次切換] 或 [重啟遊戲]。",
        "再次切換", "重啟遊戲"}},
    {"China", {"因设备快闪记忆体读取问题，多国语言切换失败，请按下 [再次切换] 或 [重启游戏]。",
        "再次切换", "重启游戏"}},
    {"Japan", {"デバイスのフラッシュメモリの読み取りに問題があるため、多言語切り替えに失敗しました。[もう一度切り替える]または[ゲームを再起動する]を押してください。",
        "もう一度切り替える", "ゲームを再開する"}},
    {"Korean", {"장치 플래시 메모리 읽기 문제로 인해 다국어 전환이 실패했습니다. [다시 전환] 또는 [게임 다시 시작]을 누르십시오.",
        "다시 전환", "게임을 다시 시작하십시오"}},
    {"Indonesian", {"मल्टी-लैंग्वेज स्विचिंग डिवाइस फ्लैश मेमोरी रीडिंग प्रॉब्लम के कारण फेल हो गई, कृपया [स्विच अगेन] या [रिस्टार्ट गेम] को दबाएं।",
        "फिर से स्विच करें", "खेल को पुनरारंभ करें"}},
    {"Thai", {"การสลับหลายภาษาล้มเหลวเนื่องจากปัญหาการอ่านหน่วยความจำแฟลชของอุปกรณ์กรุณากด [สลับอีกครั้ง] หรือ [เริ่มเกมใหม่]",
        "สวิทช์อีกครั้ง", "เริ่มเกม"}},
    {"Philippine", {"Nabigo ang paglipat ng maraming wika dahil sa problema sa pagbabasa ng flash memory device, mangyaring pindutin ang [Switch Again] o [Restart Game].",
        "lumipat muli", "I-restart ang laro"}},
    {"Vietnamese", {"Chuyển đổi đa ngôn ngữ không thành công do sự cố đọc bộ nhớ flash của thiết bị, vui lòng nhấn [Chuyển lại] hoặc [Khởi động lại trò chơi].",
        "chuyển sang một lần nữa", "Khởi động lại trò chơi"}},
    {"French", {"Échec de la commutation multilingue en raison d’un problème de lecture de la mémoire flash de l’appareil. Veuillez appuyer sur [Switch Again] ou sur [Restart Game].",
        "Repassez", "Redémarrez le jeu"}},
    {"Italian", {"Commutazione multi lingua non riuscita a causa di problemi di lettura della memoria flash del dispositivo, premere [Cambia nuovamente] o [Riavvia partita].",
        "Interruttore di nuovo", "Riavviare il gioco"}},
    {"German", {"Das Umschalten zwischen mehreren Sprachen ist aufgrund eines Problems beim Lesen des Flash-Speichers fehlgeschlagen. Drücken Sie [Erneut umschalten] oder [Spiel neu starten].",
        "schalten Sie wieder", "Starten Sie das Spiel"}},
    {"Spanish", {"La conmutación en varios idiomas falló debido a un problema de lectura de la memoria flash del dispositivo, presione [Cambiar nuevamente] o [Reiniciar juego].",
        "cambiar de nuevo", "Reiniciar el juego"}},
    {"Russian", {"Не удалось переключить язык из-за проблемы с чтением флэш-памяти устройства. Пожалуйста, нажмите [Switch Again] или [Restart Game].",
        "Переключиться снова", "Перезапустите игру"}},
    {"Polish", {"Przełączanie wielu języków nie powiodło się z powodu problemu z odczytem pamięci flash urządzenia, naciśnij [Przełącz ponownie] lub [Uruchom ponownie grę].",
        "Przełącz ponownie", "Uruchom ponownie grę"}},
    {"Finnish", {"Monikielisen vaihtaminen epäonnistui laitteen flash-muistin lukemisongelman vuoksi, paina [Vaihda uudelleen] tai [Käynnistä peli].",
        "Vaihda uudelleen", "Käynnistä peli uudelleen"}},
    {"Dutch", {"Het schakelen tussen meerdere talen is mislukt vanwege een probleem met het lezen van het flashgeheugen van het apparaat. Druk op [Switch Again] of [Game opnieuw starten].",
        "Schakel opnieuw", "Start het spel opnieuw"}},
    {"Czech", {"Vícejazyčné přepínání selhalo kvůli problému se čtením paměti flash zařízení, stiskněte [Přepnout znovu] nebo [Restartovat hru].",
        "Přepněte znovu", "Restartujte hru"}},
    {"Danish", {"Flersproget skiftning mislykkedes på grund af enhedens flashhukommelseslæsningsproblem, tryk på [Skift igen] eller [Genstart spil].",
        "Skift igen", "Genstart spillet"}},
    {"Norwegian", {"Multispråklig bytte mislyktes på grunn av leseproblemet i flashminnet. Trykk på [Bytt igjen] eller [Start spillet på nytt].",
        "Bytt igjen", "Start spillet på nytt"}},
};
// clang-format on

} // namespace

// Neither an unknown language nor an unexpected Type throws: the first falls back to another row
// and the second gives an empty text. The result is a fresh string that the caller owns.
std::string LanguageSwitchingFailurePrompt::GetContext(std::string_view language) const {
    // The match is exact and case-sensitive, so "Japan" finds its row while "japan" or "Japanese"
    // does not. A name added to the table must be spelled just as TermStore::CurrentLanguage
    // returns it, or the lookup misses it.
    const Prompt* found = std::ranges::find(kPrompts, language, &Prompt::language);
    // Row 0 is the fallback, so the English entry has to stay first in kPrompts. The reference
    // points into that constant array, and no row is copied.
    const auto& texts = (found == std::end(kPrompts) ? kPrompts[0] : *found).texts;
    // Type serves directly as the column number, which ties the enum's values to the order of the
    // texts: 0 is the message, 1 the caption for switching again, 2 the one for restarting.
    // Reordering either side alone would put the wrong text on a widget. A negative value would
    // become a huge index here and fail the bounds check below.
    const auto index = static_cast<std::size_t>(Type);
    return std::string(index < texts.size() ? texts[index] : "");
}

// Asks for the language on each call and caches nothing, so the answer follows the language that
// TermStore holds at that moment.
std::string LanguageSwitchingFailurePrompt::GetContext() const {
    return GetContext(TermStore::CurrentLanguage());
}

// The text is set once per call and is not refreshed here if the language changes while the
// component stays enabled. The object needs a TextWidget beside this component, since the handle
// is used without a check.
void LanguageSwitchingFailurePrompt::OnEnabled() {
    Handle<TextWidget>(Object().Get<TextWidget>())->SetText(GetContext());
}

} // namespace Vyperon
