"""The game's pictures, drawn as SVG. Run the package to render them."""
