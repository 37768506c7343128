// Keeps a source folder that has no code yet a valid library.
