// Images and text of the interface.
uniform sampler2D _MainTex;

void main() {
    fragColor = texture(_MainTex, vUv, -0.4) * Premultiplied(vColor);
}
