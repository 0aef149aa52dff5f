// Sprites, particles, trails and lines. The material's blend makes them cover or add.
uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1

void main() {
    fragColor = texture(_MainTex, vUv) * Premultiplied(vColor * _Color);
}
