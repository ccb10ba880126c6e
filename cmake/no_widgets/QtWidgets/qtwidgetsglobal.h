// Placed first on tavrolin_core's include path: every QtWidgets header includes this one.
#error "tavrolin_core must not use QtWidgets; screens belong in tavrolin_ui"
