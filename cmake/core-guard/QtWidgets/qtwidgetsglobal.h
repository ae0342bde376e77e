// Every widget header starts by including this one. Core libraries find this
// copy first, so a widget include in a core file stops the build here.
#error "A core library includes a widget header; widgets belong in the ui libraries."
