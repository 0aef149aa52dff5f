// Copies a picture of the target's size pixel for pixel, as the renderer does with the kept sky.
uniform sampler2D _MainTex;

void main() {
    fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
}
