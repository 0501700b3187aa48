// An HTML field of an Anki export ("#html:true") as plain text for a word
// book field.
//
// Anki's editor keeps line structure as <br> and <div> blocks, so <br> (any
// case, "<br/>", "<br />") becomes a line break (LF), and an opening <div>
// or <p> begins a new line unless the text so far is empty or already ends
// with one. Every other tag, comments included, is dropped. The entities
// &amp; &lt; &gt; &quot; &apos; and numeric ones (&#NNN; &#xHH;) become their
// character; &nbsp; becomes an ordinary space, since the word list has no use
// for a space that does not break. An unknown entity, a numeric one that is
// no character, and a "<" with no closing ">" stay as they are: nothing the
// user typed is lost.
#pragma once

#include <string>
#include <string_view>

namespace tess {

std::u16string HtmlFieldText(std::u16string_view html);

}  // namespace tess
