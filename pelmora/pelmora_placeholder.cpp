// Placeholder until the program's stages are built.
