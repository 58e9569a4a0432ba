// The home scene as a bundle delivers it, so that a later download can change it without a new game.
Home : Scenes/Home
