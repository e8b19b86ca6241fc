/*
 * Looks up interface texts by language code in fixed tables. The public functions pick a table,
 * and translate() scans it for the code and falls back to the table's first row. The tables do not
 * all cover the same languages, so one code can get its own text for one phrase and English for
 * the next. The views returned point at string literals, which last as long as the program, so
 * callers need not copy them.
 */
#include "localisation/texts.h"

#include <algorithm>

namespace tt {
namespace {

// Fifteen rows, in an order that the tables down to new_numbers repeat. The Italian text asks for
// confirmation instead of putting a question, so the answer button has to suit both wordings.
constexpr Translation quit_question[] = {
    {"en", "Are you sure you want to quit?"},
    {"ru", "Вы уверены, что хотите выйти?"},
    {"es", "¿Seguro que quieres salir?"},
    {"de", "Bist du sicher, dass du aufhören willst?"},
    {"th", "คุณแน่ใจหรือว่าคุณต้องการออก?"},
    {"pt", "Você tem certeza de que quer sair?"},
    {"pl", "Czy na pewno chcesz wyjść?"},
    {"tr", "Çıkmak istediğine emin misin?"},
    {"id", "Anda yakin ingin keluar?"},
    {"ar", "هل أنت واثق من أنك تريد الاغلاق؟"},
    {"fr", "Êtes-vous sûr de vouloir quitter?"},
    {"hi", "क्या आप वाकई छोड़ना चाहते हैं?"},
    {"it", "Conferma per uscire"},
    {"vi", "Bạn có chắc muốn thoát!"},
    {"zh", "你确定你要退出吗？"},
};

// Spanish "Sí" and Italian "Sì" differ in their accents, so the two rows cannot be merged. A
// view's size() counts bytes, not letters: "好" takes more than one.
constexpr Translation yes[] = {
    {"en", "Yes"}, {"ru", "Да"},  {"es", "Sí"},   {"de", "Ja"}, {"th", "ใช่"},
    {"pt", "Sim"}, {"pl", "Tak"}, {"tr", "Evet"}, {"id", "Ya"}, {"ar", "نعم"},
    {"fr", "Oui"}, {"hi", "हाँ"},  {"it", "Sì"},   {"vi", "Có"}, {"zh", "好"},
};

// Lengths differ widely: English takes 11 characters and Indonesian 23, so the caption needs room
// for about twice the English text.
constexpr Translation other_games[] = {
    {"en", "Other games"},   {"ru", "Другие игры"},       {"es", "Otros juegos"},
    {"de", "Andere Spiele"}, {"th", "เกมอื่น ๆ"},           {"pt", "Outros jogos"},
    {"pl", "Inne gry"},      {"tr", "Diğer oyunlar"},     {"id", "Berbagai permainan lain"},
    {"ar", "ألعاب أخرى"},    {"fr", "D’autres jeux"},     {"hi", "अन्य खेल"},
    {"it", "Altri giochi"},  {"vi", "Các trò chơi khác"}, {"zh", "其他游戏"},
};

constexpr Translation rate_question[] = {
    {"en", "Did you like our game?"},
    {"ru", "Нравится наша игра?"},
    {"es", "¿Le gusta nuestro juego?"},
    {"de", "Gefällt Ihnen unser Spiel?"},
    {"th", "คุณชอบเกมของเราไหม?"},
    {"pt", "Curti nosso jogo?"},
    {"pl", "Czy podoba ci się nasza gra?"},
    {"tr", "Oyunumuzu beğendiniz mi?"},
    {"id", "Apakah Anda menyukai permainan kami?"},
    {"ar", "هل أحببت لعبتنا؟"},
    {"fr", "Aimez-vous notre jeu ?"},
    {"hi", "क्या आपको हमारा खेल पसंद आया?"},
    {"it", "Ti è piaciuto il nostro gioco?"},
    {"vi", "Bạn có thích trò chơi của chúng tôi?"},
    {"zh", "你喜欢我们的游戏吗？"},
};

// A phrase apart from rate_this_game: German has "Bewerte es!" here and "Bewerte dieses Spiel"
// there.
constexpr Translation rate_it[] = {
    {"en", "Rate it!"},     {"ru", "Оцени!"},      {"es", "¡Califícalo!"},
    {"de", "Bewerte es!"},  {"th", "ให้คะแนนเลย!"}, {"pt", "Avalie!"},
    {"pl", "Oceń!"},        {"tr", "Oy verin!"},   {"id", "Beri penilaian!"},
    {"ar", "قَيمه!"},        {"fr", "Notez-le !"},  {"hi", "इसे रेट करें!"},
    {"it", "Dai un voto!"}, {"vi", "Đánh giá!"},   {"zh", "请给我们评价吧！"},
};

// Italian puts a question here where the other rows name the action, so the caption has to make
// sense in both forms.
constexpr Translation rate_this_game[] = {
    {"en", "Rate this game"},
    {"ru", "Оценить игру"},
    {"es", "Califica este juego"},
    {"de", "Bewerte dieses Spiel"},
    {"th", "ให้คะแนนเกมนี้"},
    {"pt", "Avalie este jogo"},
    {"pl", "Ocenić grę"},
    {"tr", "Oyunu değerlendir"},
    {"id", "Beri nilai permainan ini"},
    {"ar", "قَيِّم هذه اللعبة"},
    {"fr", "Évaluez ce jeu"},
    {"hi", "इस गेम को रेट करें"},
    {"it", "Ti piace questo gioco?"},
    {"vi", "Đánh giá trò chơi này"},
    {"zh", "给这个游戏评分"},
};

// The rows are not word for word: Polish says "write to us" and Italian speaks of a message.
constexpr Translation write_a_letter[] = {
    {"en", "Write a letter"},
    {"ru", "Написать письмо"},
    {"es", "Escribe una carta"},
    {"de", "Einen Brief schreiben"},
    {"th", "เขียนจดหมาย"},
    {"pt", "Escreva uma carta"},
    {"pl", "Napisz do nas"},
    {"tr", "Mektup yaz"},
    {"id", "Tulis surat"},
    {"ar", "أكتب حرفاً"},
    {"fr", "Écrire une lettre"},
    {"hi", "एक पत्र लिखो"},
    {"it", "Scrivi un messaggio"},
    {"vi", "Viết thư"},
    {"zh", "写一封信"},
};

// The German row is the longest, with 59 characters against 30 in English, which makes it the one
// to try when the layout changes.
constexpr Translation thank_you[] = {
    {"en", "Thank you for staying with us!"},
    {"ru", "Спасибо, что вы с нами!"},
    {"es", "¡Gracias por quedarte con nosotros!"},
    {"de", "Vielen Dank, dafür dass Sie sich für uns entschieden haben!"},
    {"th", "ขอบคุณที่อยู่กับเรา!"},
    {"pt", "Obrigado por estar connosco!"},
    {"pl", "Dziękuję, że jesteś z nami!"},
    {"tr", "Bizimle kaldığınız için teşekkür ederiz"},
    {"id", "Terima kasih telah setia bersama kami!"},
    {"ar", "شكرا لك على البقاء معنا!"},
    {"fr", "Merci de rester en contact avec nous!"},
    {"hi", "हमारे साथ रहने के लिए धन्यवाद"},
    {"it", "Grazie per la fiducia!"},
    {"vi", "Cám ơn đã đồng hành cùng chúng tôi!"},
    {"zh", "谢谢你和我们在一起"},
};

// Spanish needs a mark at both ends, so the exclamation marks belong to the texts and cannot be
// appended in code.
constexpr Translation new_numbers[] = {
    {"en", "New numbers!"},      {"ru", "Новые цифры!"},   {"es", "¡Números nuevos!"},   {"de", "Neue Zahlen!"},
    {"th", "ตัวเลขใหม่!"},         {"pt", "Novos números!"}, {"pl", "Nowe liczby!"},       {"tr", "Yeni sayılar!"},
    {"id", "Angka-angka baru!"}, {"ar", "أرقام جديدة!"},   {"fr", "Nouveaux chiffres!"}, {"hi", "नई संख्याएं!"},
    {"it", "Nuovi numeri!"},     {"vi", "Số mới!"},        {"zh", "新数字！"},
};

// Sixteen rows: Dutch is added and the order differs, which does not matter to translate() as long
// as English stays in front. "nl" gets "Speel nu" here but "Yes" from the table of answers, which
// has no Dutch row.
constexpr Translation play_now[] = {
    {"en", "Play now"},    {"ru", "Начать игру"},    {"de", "Jetzt spielen"},    {"ar", "إلعب الآن"},
    {"es", "Jugar ahora"}, {"tr", "Şimdi oyna"},     {"fr", "Jouer maintenant"}, {"pt", "Jogue agora"},
    {"it", "Gioca"},       {"pl", "Rozpocznij grę"}, {"th", "เล่นตอนนี้"},          {"vi", "Chơi ngay"},
    {"hi", "अभी खेलें"},      {"nl", "Speel nu"},       {"zh", "立即游戏"},         {"id", "Main sekarang"},
};

// Carries the same sixteen codes as play_now, Dutch included.
constexpr Translation terms_of_use[] = {
    {"en", "Terms of use"},
    {"ru", "Условия использования"},
    {"de", "Nutzungsbedingungen"},
    {"ar", "شروط الاستخدام"},
    {"es", "Términos de uso"},
    {"tr", "Kullanım Şartları"},
    {"fr", "Conditions d'utilisation"},
    {"pt", "Termos de Uso"},
    {"it", "Condizioni di utilizzo"},
    {"pl", "Zasady korzystania"},
    {"th", "ข้อตกลงในการใช้งาน"},
    {"vi", "Điều khoản sử dụng"},
    {"hi", "प्रयोग की शर्तें"},
    {"nl", "Gebruiksvoorwaarden"},
    {"zh", "使用条款 "},
    {"id", "Ketentuan layanan"},
};

// Keep the codes equal to those of terms_of_use: url_text() chooses between the two tables, and a
// row missing from one would give a language one translated caption and one in English.
constexpr Translation privacy_policy[] = {
    {"en", "Privacy policy"},
    {"ru", "Конфиденциальность"},
    {"de", "Datenschutzerklärung"},
    {"ar", "سياسة الخصوصية"},
    {"es", "Políticas de privacidad"},
    {"tr", "Gizlilik Politikası"},
    {"fr", "Politique de confidentialité"},
    {"pt", "Política de Privacidade"},
    {"it", "Informativa privacy"},
    {"pl", "Polityka prywatności"},
    {"th", "นโยบายความเป็นส่วนตัว"},
    {"vi", "Chính sách riêng tư"},
    {"hi", "गोपनीयता नीति "},
    {"nl", "Privacybeleid"},
    {"zh", "隐私政策 "},
    {"id", "Kebijakan Privasi"},
};

// Eighteen rows, with Japanese, Hebrew and Korean but without Dutch, so "nl" gets the English
// sentence. NoNetworkNotice passes a width of 400 for the text, so a long row there costs lines.
constexpr Translation no_connection[] = {
    {"en", "Please check your Internet connection"},
    {"ru", "Проверьте ваше подключение к интернету."},
    {"de", "Bitte überprüfen Sie Ihre Internetverbindung"},
    {"fr", "Veuillez vérifier votre connexion Internet"},
    {"ar", "يرجى التحقق من اتصالك بالإنترنت"},
    {"es", "Por favor revise su conexión a Internet"},
    {"tr", "Lütfen internet bağlantınızı kontrol edin"},
    {"pt", "Por favor, verifique sua conexão à Internet"},
    {"it", "Verifica la connessione a Internet"},
    {"ja", "インターネット接続を確認してください"},
    {"he", "אנא בדוק את חיבור האינטרנט שלך"},
    {"pl", "Sprawdź swoje połączenie internetowe."},
    {"th", "โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตของคุณ"},
    {"vi", "Vui lòng kiểm tra kết nối Internet của bạn"},
    {"hi", "कृपया अपने इंटरनेट कनेक्शन की जाँच करें"},
    {"zh", "请检查您的互联网连接"},
    {"ko", "인터넷 연결을 확인하세요"},
    {"id", "Mohon periksa koneksi internet Anda"},
};

}  // namespace

// Codes are compared exactly, case included, and the first match wins, so a second row with the
// same code would never be read. "EN" matches no row and still gives English, through the
// fallback. The list must not be empty, because front() of an empty span is undefined.
std::string_view translate(std::span<const Translation> translations, std::string_view code) {
    const auto found = std::ranges::find(translations, code, &Translation::code);
    return found != translations.end() ? found->text : translations.front().text;
}

std::string_view _all_text(Phrase phrase, std::string_view code) {
    // With no default case, a compiler that warns about unhandled enumerators can point out a
    // Phrase added without its table.
    switch (phrase) {
        case Phrase::quit_question: return translate(quit_question, code);
        case Phrase::yes: return translate(yes, code);
        case Phrase::other_games: return translate(other_games, code);
        case Phrase::rate_question: return translate(rate_question, code);
        case Phrase::rate_it: return translate(rate_it, code);
        case Phrase::rate_this_game: return translate(rate_this_game, code);
        case Phrase::write_a_letter: return translate(write_a_letter, code);
        case Phrase::thank_you: return translate(thank_you, code);
        case Phrase::new_numbers: return translate(new_numbers, code);
        case Phrase::play_now: return translate(play_now, code);
    }
    // Reached only by a value outside the enumerators, which gets an empty view.
    return {};
}

// Only terms is tested for, so a page added to LegalPage would get the privacy caption until it
// has a branch of its own.
std::string_view url_text(LegalPage page, std::string_view code) {
    return page == LegalPage::terms ? translate(terms_of_use, code) : translate(privacy_policy, code);
}

std::string_view render_no_connection(std::string_view code) { return translate(no_connection, code); }

}  // namespace tt
