#pragma once

#include <QByteArray>
#include <QString>

// The codec between the editor's texts and the character codes the game
// prints. Both directions work on Windows-1250 bytes, one byte per character,
// so a text keeps its length: n characters in, n bytes out and back.
//
// Encoding first writes the nine Polish capitals as lower-case Latin letters
// (Ź as x, Ż as z), then shifts the codes 32 to 95 down to the screen codes
// 0 to 63. Decoding runs the two steps backwards.
namespace textcodec {

// The game's bytes for `text`. A character the code page cannot hold is taken
// as '?'; a control character (below 32, e.g. a pasted tab) has no game code
// and is written as the blank's code 0.
QByteArray KodujTekst(const QString &text);

// The text for the game's bytes `codes`. The lower-case letters a c e l n o s
// x z come back as their Polish capitals, so they do not survive a round trip.
QString DekodujTekst(const QByteArray &codes);

} // namespace textcodec
