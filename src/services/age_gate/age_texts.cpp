/*
 * Looks up the age page's words by language code in a fixed table. The codes are compared whole,
 * so a longer one such as "de-AT" finds no entry and gets English. Callers get a reference into
 * the table, which lasts as long as the program, and no copy is made.
 */
#include "services/age_gate/age_texts.h"

#include <array>
#include <utility>

namespace tt {
namespace {

// The texts stand in the member order of AgeTexts: explanation, confirm, privacy, year, ok,
// cancel. All are string views, so two swapped by mistake would still compile. The count of 7 must
// grow with a new language; too large a count would leave empty entries at the end.
const std::array<std::pair<std::string_view, AgeTexts>, 7> texts{{
    {"en",
     {"Before your kids begin playing, we require an adult to configure the appropriate setting. Please select your "
      "birth year to confirm your status as an adult.",
      "Confirm", "Privacy policy", "Year", "OK", "Cancel"}},
    {"de",
     {"Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die entsprechenden Einstellungen "
      "vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren Status als Erwachsener zu bestätigen.",
      "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"}},
    {"es",
     {"Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la configuración apropiada. Por "
      "favor, seleccione su año de nacimiento para confirmar su estatus de adulto.",
      "Confirmar", "Políticas de privacidad", "Año", "OK", "Cancelar"}},
    {"fr",
     {"Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les paramètres appropriés. "
      "Veuillez sélectionner votre année de naissance pour confirmer votre statut d'adulte.",
      "Confirmer", "Politique de confidentialité", "Année", "D'accord", "Annuler"}},
    {"it",
     {"Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri l'impostazione appropriata. "
      "Seleziona il tuo anno di nascita per confermare il tuo status di adulto.",
      "Conferma", "Informativa privacy", "Anno", "OK", "Annulla"}},
    {"pl",
     {"Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie ustawienia. Proszę wybrać rok "
      "urodzenia, aby potwierdzić swój status dorosłego.",
      "Potwierdź", "Polityka prywatności", "Rok", "OK", "Anuluj"}},
    {"pt",
     {"Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração apropriada. Por "
      "favor, selecione seu ano de nascimento para confirmar seu status de adulto.",
      "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"}},
}};

}  // namespace

const AgeTexts& age_texts(std::string_view code) {
    for (const auto& [language, words] : texts) {
        if (language == code) return words;
    }
    // English must stay first in the table, as the fallback is the first entry and not a search
    // for "en".
    return texts.front().second;
}

}  // namespace tt
